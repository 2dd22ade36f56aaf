/*
 * Holds the dictionary while it loads on a std::async thread, either at once (start) or deferred
 * (startLater) until begin() or the first get(). settle() is the one place that starts a deferred
 * load, waits on the future and moves in its result or error; after that the future is invalid and
 * later calls return at once.
 */
#include "DictionaryLoading.h"

namespace kelvaro {

DictionaryLoading::DictionaryLoading(Dictionary dictionary) : m_dictionary(std::move(dictionary)) {}

DictionaryLoading::~DictionaryLoading()
{
    if (m_pending.valid())
        m_pending.wait(); // the thread reads into the future's state, never into this object
}

DictionaryLoading& DictionaryLoading::operator=(Dictionary dictionary)
{
    m_later.reset(); // replaced before it was read
    // Waits for any running load, so its result cannot later overwrite the dictionary assigned
    // here.
    settle();
    m_dictionary = std::move(dictionary);
    m_error.clear();
    return *this;
}

void DictionaryLoading::startLater(const QString& path, std::function<void()> finished)
{
    settle();
    m_later.emplace(path, std::move(finished));
}

void DictionaryLoading::begin()
{
    if (!m_later)
        return;
    auto [path, finished] = std::move(*m_later);
    m_later.reset();
    start(path, std::move(finished));
}

void DictionaryLoading::finish()
{
    m_later.reset();
    settle();
}

void DictionaryLoading::start(const QString& path, std::function<void()> finished)
{
    m_later.reset();
    settle();
    m_pending = std::async(std::launch::async, [path, finished = std::move(finished)] {
        Result<Dictionary> loaded = Dictionary::load(path);
        if (finished)
            finished();
        return loaded;
    });
}

const Dictionary& DictionaryLoading::get()
{
    settle();
    return m_dictionary;
}

QString DictionaryLoading::takeError()
{
    settle();
    return std::exchange(m_error, QString());
}

void DictionaryLoading::settle()
{
    begin();
    if (!m_pending.valid())
        return;
    // Blocks until the thread is done and leaves the future invalid, so each result is applied
    // once; a failed read leaves an empty dictionary plus its message.
    Result<Dictionary> loaded = m_pending.get();
    if (loaded) {
        m_dictionary = std::move(loaded).value();
    } else {
        m_dictionary = Dictionary();
        m_error = loaded.error();
    }
}

} // namespace kelvaro
