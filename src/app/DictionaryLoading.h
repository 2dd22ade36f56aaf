#pragma once

#include "content/Dictionary.h"

#include <QString>

#include <functional>
#include <future>
#include <optional>
#include <utility>

namespace kelvaro {

/// The dictionary file, read and indexed on a thread of its own once the window has painted:
/// the full-size dictionary takes ~80 ms, and read beside the window's start it slowed that by
/// a quarter. A lookup in the first moments starts the load if it has not begun and waits only
/// for what is left of it.
class DictionaryLoading
{
public:
    DictionaryLoading() = default;
    /// Takes a dictionary that is already there (tests, tools).
    DictionaryLoading(Dictionary dictionary);
    ~DictionaryLoading();
    DictionaryLoading(const DictionaryLoading&) = delete;
    DictionaryLoading& operator=(const DictionaryLoading&) = delete;
    DictionaryLoading& operator=(Dictionary dictionary);

    /// Starts loading path; finished (if given) is called on the loading thread when it is done.
    void start(const QString& path, std::function<void()> finished = {});
    /// Keeps path (and finished) to load when begin() is called or the dictionary is first
    /// wanted, whichever comes first.
    void startLater(const QString& path, std::function<void()> finished = {});
    /// Starts the load kept by startLater; nothing when there is none waiting.
    void begin();
    /// Waits for a load under way; a load kept for later is dropped, not started.
    void finish();
    /// The dictionary, after waiting for the load; empty when the file could not be read.
    const Dictionary& get();
    /// The load's error message, once: empty when it read, or when it was taken before.
    QString takeError();

    /// Shorthand for get().lookUpWord(word).
    LookupResult lookUpWord(QStringView word) { return get().lookUpWord(word); }

private:
    void settle();

    std::optional<std::pair<QString, std::function<void()>>> m_later; ///< see startLater
    std::future<Result<Dictionary>> m_pending;
    Dictionary m_dictionary;
    QString m_error;
};

} // namespace kelvaro
