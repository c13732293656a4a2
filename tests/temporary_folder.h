#pragma once

#include <filesystem>

#include "platform/host/temporary_folder.h"

using platform::TemporaryFolder;
