#include "FontWarmUp.h"

#include <fontconfig/fontconfig.h>

namespace kelvaro {

// fontconfig loads its default configuration once per process, safely from any thread; the
// font database does the same on its first use and then finds it loaded (or, if it comes
// first, keeps its own and this one is dropped).
FontWarmUp::FontWarmUp() : m_thread([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace kelvaro
