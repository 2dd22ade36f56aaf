// The dictionary read after the window paints: nothing is read before it is begun or wanted,
// and the load runs once whichever comes first.
#include "TestFolder.h"

#include "app/DictionaryLoading.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace kelvaro;

TEST(DictionaryLoading, ALoadKeptForLaterReadsTheFileOnlyWhenBegun)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    std::atomic<int> finished = 0;
    DictionaryLoading loading;
    loading.startLater(folder.path(QStringLiteral("lib.dll")), [&finished] { ++finished; });
    // Gone before the load begins: the load then finds no file, so it had not read it yet.
    ASSERT_TRUE(folder.remove(QStringLiteral("lib.dll")));
    EXPECT_EQ(finished, 0);
    loading.begin();
    EXPECT_FALSE(loading.lookUpWord(u"hello").found);
    EXPECT_FALSE(loading.takeError().isEmpty());
    EXPECT_EQ(finished, 1);
}

TEST(DictionaryLoading, AWordWantedFirstStartsTheLoadAndALaterBeginDoesNothing)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    std::atomic<int> finished = 0;
    DictionaryLoading loading;
    loading.startLater(folder.path(QStringLiteral("lib.dll")), [&finished] { ++finished; });
    EXPECT_TRUE(loading.lookUpWord(u"hello").found);
    loading.begin();
    EXPECT_TRUE(loading.lookUpWord(u"book").found);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(loading.takeError().isEmpty());

    // A dictionary given instead of one waiting is what is used; the file is never read.
    DictionaryLoading replaced;
    replaced.startLater(folder.path(QStringLiteral("lib.dll")), [&finished] { ++finished; });
    replaced = Dictionary();
    replaced.begin();
    EXPECT_FALSE(replaced.lookUpWord(u"hello").found);
    EXPECT_EQ(finished, 1);

    // Closing before the load began does not begin it.
    DictionaryLoading closed;
    closed.startLater(folder.path(QStringLiteral("lib.dll")), [&finished] { ++finished; });
    closed.finish();
    EXPECT_EQ(finished, 1);
}
