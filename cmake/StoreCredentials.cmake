set(MECHTREL_STORE_CLIENT_ID "" CACHE STRING "The game's client id at the store")
set(MECHTREL_STORE_CLIENT_SECRET "" CACHE STRING "The game's client secret at the store")

# A header rather than -D flags, which a failed or verbose build would print.
set(credentials_dir ${PROJECT_BINARY_DIR}/credentials)
file(CONFIGURE OUTPUT ${credentials_dir}/store_credentials.h @ONLY CONTENT [[
#pragma once

inline constexpr char store_client_id[] = R"setting(@MECHTREL_STORE_CLIENT_ID@)setting";
inline constexpr char store_client_secret[] = R"setting(@MECHTREL_STORE_CLIENT_SECRET@)setting";
]])
set_source_files_properties(src/platform/host/store.cpp
  PROPERTIES INCLUDE_DIRECTORIES ${credentials_dir})
