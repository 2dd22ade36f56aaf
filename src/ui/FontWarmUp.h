#pragma once

#include <thread>

namespace kelvaro {

/// Reads the desktop's font configuration and font list on a thread of its own while the
/// program starts, so that the window's first text does not wait for it (about a tenth of the
/// start-up's work). Start it before the application object; it is joined when it goes.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::thread m_thread;
};

} // namespace kelvaro
