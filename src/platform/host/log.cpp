#include "platform/host/log.h"

#include <iostream>

namespace platform {

void Log::to_standard_error(std::string_view line) {
    std::cerr << line << '\n';
}

}  // namespace platform
