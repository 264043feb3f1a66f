#include "platform/win32/private_mapping.h"

#include <string>
#include <vector>

namespace platform::win32 {

namespace {

// The current user's SID, copied out of the process token.
std::vector<BYTE> CurrentUser() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        return {};
    }
    const ScopedHandle owned(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<BYTE> information(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, information.data(), size, &size)) {
        return {};
    }
    const PSID sid = reinterpret_cast<TOKEN_USER*>(information.data())->User.Sid;
    std::vector<BYTE> copy(GetLengthSid(sid));
    CopySid(static_cast<DWORD>(copy.size()), copy.data(), sid);
    return copy;
}

}  // namespace

ScopedHandle CreatePrivateMapping(std::wstring_view name, DWORD size) {
    std::vector<BYTE> user = CurrentUser();
    if (user.empty()) {
        return {};
    }
    // One entry: everything for the current user; everyone else is denied.
    const DWORD aclSize = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(user.data());
    std::vector<BYTE> acl(aclSize);
    SECURITY_DESCRIPTOR descriptor;
    if (!InitializeAcl(reinterpret_cast<ACL*>(acl.data()), aclSize, ACL_REVISION) ||
        !AddAccessAllowedAce(reinterpret_cast<ACL*>(acl.data()), ACL_REVISION, GENERIC_ALL,
                             user.data()) ||
        !InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorDacl(&descriptor, TRUE, reinterpret_cast<ACL*>(acl.data()), FALSE)) {
        return {};
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
    const std::wstring text(name);
    ScopedHandle mapping(CreateFileMappingW(INVALID_HANDLE_VALUE, &attributes, PAGE_READWRITE, 0,
                                            size, text.c_str()));
    if (mapping && GetLastError() == ERROR_ALREADY_EXISTS) {
        mapping.reset();
        SetLastError(ERROR_ALREADY_EXISTS);
    }
    return mapping;
}

}  // namespace platform::win32
