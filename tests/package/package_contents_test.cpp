// Reads back what the unpacked programs of the zip carry, through Windows' own
// readers: the version resource, the machine they are built for, and in the
// two programs the icon and a manifest that Windows accepts.
//
//   package_tests.exe [gtest options] FOLDER VERSION
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/win32/scoped_handle.h"
#include "platform/win32/system_code_page.h"
#include "platform/win32/windows_api.h"

namespace {

using platform::win32::Scoped;
using platform::win32::ScopedModule;
using platform::win32::ToUtf16;

std::string g_folder;
std::string g_version;

struct Shipped {
    const char* name;  // of the test case
    const char* file;
    DWORD fileType;  // VFT_APP or VFT_DLL
};

constexpr std::array<Shipped, 3> kShipped{{
    {"fader", "fader.exe", VFT_APP},
    {"fader_cli", "fader-cli.exe", VFT_APP},
    {"fader_hook", "fader_hook.dll", VFT_DLL},
}};

void PrintTo(const Shipped& shipped, std::ostream* out) {
    *out << shipped.file;
}

std::wstring PathOf(const Shipped& shipped) {
    return ToUtf16(g_folder + "/" + shipped.file);
}

// "1.2.3" as the two words of a fixed version, 1.2.3.0.
std::array<DWORD, 2> VersionWords(const std::string& version) {
    unsigned major = 0, minor = 0, patch = 0;
    EXPECT_EQ(std::sscanf(version.c_str(), "%u.%u.%u", &major, &minor, &patch), 3) << version;
    return {MAKELONG(minor, major), MAKELONG(0, patch)};
}

class ShippedFile : public testing::TestWithParam<Shipped> {};

TEST_P(ShippedFile, VersionResourceTellsTheBuildsVersion) {
    const std::wstring path = PathOf(GetParam());
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource, error " << GetLastError();
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(fixed->dwSignature, VS_FFI_SIGNATURE);
    const auto words = VersionWords(g_version);
    EXPECT_EQ(fixed->dwFileVersionMS, words[0]);
    EXPECT_EQ(fixed->dwFileVersionLS, words[1]);
    EXPECT_EQ(fixed->dwProductVersionMS, words[0]);
    EXPECT_EQ(fixed->dwProductVersionLS, words[1]);
    EXPECT_EQ(fixed->dwFileType, GetParam().fileType);

    // The strings, in the language and code page the resource names.
    struct Translation {
        WORD language;
        WORD codePage;
    }* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    ASSERT_GE(length, sizeof *translation);
    wchar_t block[64];
    swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\", translation->language,
             translation->codePage);
    const auto text = [&](const wchar_t* name) {
        wchar_t* value = nullptr;
        UINT count = 0;
        const std::wstring key = std::wstring(block) + name;
        if (!VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &count)) {
            return std::wstring(L"(missing)");
        }
        return std::wstring(value);
    };
    EXPECT_EQ(text(L"FileVersion"), ToUtf16(g_version));
    EXPECT_EQ(text(L"ProductVersion"), ToUtf16(g_version));
    EXPECT_EQ(text(L"ProductName"), L"Tidewell Fader");
    EXPECT_EQ(text(L"OriginalFilename"), ToUtf16(GetParam().file));
}

TEST_P(ShippedFile, IsBuiltForTheBitnessOfItsBuild) {
    std::ifstream file(g_folder + "/" + GetParam().file, std::ios::binary);
    std::vector<char> head(4096);
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    ASSERT_EQ(head[0], 'M');
    ASSERT_EQ(head[1], 'Z');
    LONG peOffset = 0;
    std::memcpy(&peOffset, head.data() + 0x3C, sizeof peOffset);
    ASSERT_GT(peOffset, 0);
    ASSERT_LT(peOffset + 6, static_cast<LONG>(head.size()));
    ASSERT_EQ(std::memcmp(head.data() + peOffset, "PE\0\0", 4), 0);
    WORD machine = 0;
    std::memcpy(&machine, head.data() + peOffset + 4, sizeof machine);
    EXPECT_EQ(machine, sizeof(void*) == 8 ? IMAGE_FILE_MACHINE_AMD64 : IMAGE_FILE_MACHINE_I386);
}

std::string NameOf(const testing::TestParamInfo<Shipped>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Zip, ShippedFile, testing::ValuesIn(kShipped), NameOf);

class ShippedProgram : public testing::TestWithParam<Shipped> {};

// Windows builds the program's activation context from its manifest, as it
// does when the program starts: the manifest must parse and its dependency
// on the version 6 common controls must resolve.
TEST_P(ShippedProgram, ManifestAsksForVisualStylesSystemDpiAndTheInvokersRights) {
    const std::wstring path = PathOf(GetParam());
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = path.c_str();
    request.lpResourceName = MAKEINTRESOURCEW(1);  // the manifest a program starts with
    const HANDLE context = CreateActCtxW(&request);
    ASSERT_NE(context, INVALID_HANDLE_VALUE) << "no usable manifest, error " << GetLastError();
    const Scoped<HANDLE, ReleaseActCtx> owned(context);

    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION runLevel{};
    SIZE_T written = 0;
    ASSERT_TRUE(QueryActCtxW(0, context, nullptr, RunlevelInformationInActivationContext, &runLevel,
                             sizeof runLevel, &written));
    EXPECT_EQ(runLevel.RunLevel, ACTCTX_RUN_LEVEL_AS_INVOKER);
    EXPECT_FALSE(runLevel.UiAccess);

    wchar_t dpiAware[16] = L"";
    EXPECT_TRUE(QueryActCtxSettingsW(0, context, nullptr, L"dpiAware", dpiAware, 16, &written))
        << GetLastError();
    EXPECT_STREQ(dpiAware, L"true");

    // The context's assemblies: the program itself, then what it depends on.
    std::vector<char> detail(4096);
    ASSERT_TRUE(QueryActCtxW(0, context, nullptr, ActivationContextDetailedInformation,
                             detail.data(), detail.size(), &written));
    const auto* whole =
        reinterpret_cast<const ACTIVATION_CONTEXT_DETAILED_INFORMATION*>(detail.data());
    bool commonControls = false;
    for (DWORD index = 1; index <= whole->ulAssemblyCount; ++index) {
        std::vector<char> assembly(8192);
        ASSERT_TRUE(QueryActCtxW(0, context, &index, AssemblyDetailedInformationInActivationContext,
                                 assembly.data(), assembly.size(), &written));
        const auto* info =
            reinterpret_cast<const ACTIVATION_CONTEXT_ASSEMBLY_DETAILED_INFORMATION*>(
                assembly.data());
        const std::wstring identity = info->lpAssemblyEncodedAssemblyIdentity != nullptr
                                          ? info->lpAssemblyEncodedAssemblyIdentity
                                          : L"";
        if (identity.find(L"Microsoft.Windows.Common-Controls") != std::wstring::npos &&
            identity.find(L"6.0.") != std::wstring::npos) {
            commonControls = true;
        }
    }
    EXPECT_TRUE(commonControls) << "no version 6 common controls among " << whole->ulAssemblyCount
                                << " assemblies";
}

TEST_P(ShippedProgram, IconComesIn48And32And16Pixels) {
    const std::wstring path = PathOf(GetParam());
    const ScopedModule owned(LoadLibraryExW(
        path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    const HMODULE module = owned.get();
    ASSERT_NE(module, nullptr) << GetLastError();
    const HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(1), RT_GROUP_ICON);
    ASSERT_NE(group, nullptr) << "no icon group 1";
    const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
    ASSERT_NE(directory, nullptr);

    // The icon group: a 6-byte header whose last word counts the entries,
    // then 14 bytes an entry: width, height, ..., the icon's resource id last.
    WORD count = 0;
    std::memcpy(&count, directory + 4, sizeof count);
    std::vector<int> widths;
    for (WORD i = 0; i < count; ++i) {
        const BYTE* entry = directory + 6 + 14 * i;
        WORD id = 0;
        std::memcpy(&id, entry + 12, sizeof id);
        const HRSRC image = FindResourceA(module, MAKEINTRESOURCEA(id), RT_ICON);
        ASSERT_NE(image, nullptr) << "icon image " << id << " is missing";
        auto* bits = static_cast<BYTE*>(LockResource(LoadResource(module, image)));
        const Scoped<HICON, DestroyIcon> icon(CreateIconFromResourceEx(
            bits, SizeofResource(module, image), TRUE, 0x00030000, entry[0], entry[1], 0));
        EXPECT_NE(icon.get(), nullptr) << "icon image " << id << " does not load";
        widths.push_back(entry[0]);
    }
    std::sort(widths.begin(), widths.end());
    EXPECT_EQ(widths, (std::vector<int>{16, 32, 48}));
}

INSTANTIATE_TEST_SUITE_P(Zip, ShippedProgram, testing::Values(kShipped[0], kShipped[1]), NameOf);

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: package_tests [gtest options] FOLDER VERSION\n");
        return 2;
    }
    g_folder = argv[1];
    g_version = argv[2];
    return RUN_ALL_TESTS();
}
