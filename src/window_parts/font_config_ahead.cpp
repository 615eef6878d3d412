#include "window_parts/font_config_ahead.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace window_parts {

FontConfigAhead::FontConfigAhead()
{
    try {
        m_reader = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to spare: Qt reads the configuration when it first needs it.
    }
}

FontConfigAhead::~FontConfigAhead()
{
    if (m_reader.joinable())
        m_reader.join();
}

}  // namespace window_parts
