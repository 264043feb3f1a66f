#pragma once

#include "platform/win32/windows_api.h"

#include <string_view>

#include "platform/win32/scoped_handle.h"

namespace platform::win32 {

// Creates a named block of shared memory that only the current user's
// processes may open. A name that already exists is a failure, never a
// block to share: another program holding it first could have laid it out
// as it likes. Gives the empty handle when it fails, with the reason in
// GetLastError (ERROR_ALREADY_EXISTS for a name taken).
ScopedHandle CreatePrivateMapping(std::wstring_view name, DWORD size);

}  // namespace platform::win32
