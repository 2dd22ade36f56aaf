/*
 * Builds the MainContext that shell tests drive, on the fixture's test folder and fakes, and
 * writes the settings, lesson and book-list files that the program reads, all encoded as CP936.
 * context() creates the context lazily through restart(), so a test can arrange its fakes and
 * files before first use. restart() models a second run of the program on the same folder.
 */
#include "ShellFixture.h"

#include "LessonTexts.h"

#include "app/StartUp.h"
#include "app/rooms/Rooms.h"

namespace kelvaro {

ShellFixture::ShellFixture() = default;

MainContext& ShellFixture::context()
{
    if (!m_context)
        restart();
    return *m_context;
}

// Disables every timer the factory made and clears their handlers. The factory outlives each
// context.
MainContext& ShellFixture::restart()
{
    // The old context's timers stay with the factory; they must never call into it again.
    for (const auto& timer : timers.timers()) {
        timer->setEnabled(false);
        timer->setHandler({});
    }
    // Nor may the old context's background work, nor the recorder's news of its inputs.
    background.clear();
    recorder.setInputsChangedHandler({});
    // The old context is destroyed before the new one is built, so the two never exist together.
    m_context.reset();
    m_context = std::make_unique<MainContext>(folder.root(),
                                              Ports{timers, lessonPlayer, wordPlayer, dialogs,
                                                    desktop, screen, measurer, recorder, feedback,
                                                    background, lessonAudio},
                                              registerRooms);
    return *m_context;
}

bool ShellFixture::startUp()
{
    return kelvaro::startUp(context());
}

bool ShellFixture::writeSettings(const Settings& settings)
{
    return folder.writeCp936(QStringLiteral("SETTING/Set.dat"), formatSettings(settings));
}

bool ShellFixture::writeSettings(const Settings& settings, const QMap<int, QString>& stored)
{
    // Formats the settings, splits them into values and overwrites the chosen ones. A key of 2
    // replaces values[1]. Each value is then written followed by a slash, including the last.
    QStringList values = cutSettingsValues(formatSettings(settings));
    for (auto value = stored.begin(); value != stored.end(); ++value)
        values[value.key() - 1] = value.value();
    return folder.writeCp936(QStringLiteral("SETTING/Set.dat"), values.join(u'/') + u'/');
}

bool ShellFixture::writeLesson(int lessonNumber, const QString& text)
{
    // lessonPath builds the same folder-relative path, so a test can find the file it wrote.
    return folder.writeCp936(QStringLiteral("Book/Kelvaro/%1.dat").arg(lessonNumber), text);
}

bool ShellFixture::writeBookList(const QStringList& names)
{
    return folder.writeCp936(QStringLiteral("SETTING/BookList/Kelvaro.dat"), bookListText(names));
}

QString ShellFixture::lessonPath(int lessonNumber) const
{
    return folder.path(QStringLiteral("Book/Kelvaro/%1.dat").arg(lessonNumber));
}

} // namespace kelvaro
