// The control conformance suites on the system's RichEdit and LISTBOX, in a
// window of this program.
#include <memory>

#include "platform/win32/list_box.h"
#include "platform/win32/rich_text_control.h"
#include "platform/win32/system_code_page.h"
#include "tests/platform/list_box_conformance.h"
#include "tests/platform/rich_text_conformance.h"
#include "tests/platform/win32/control_host.h"

namespace platform::win32 {
namespace {

using conformance::ListBoxBackend;
using conformance::ListBoxConformance;
using conformance::RichTextConformance;

class HostedRichText : public RichTextControl {
  public:
    explicit HostedRichText(std::unique_ptr<ControlHost> host)
        : RichTextControl(host->AddRichEdit()), host_(std::move(host)) {}

  private:
    std::unique_ptr<ControlHost> host_;
};

INSTANTIATE_TEST_SUITE_P(Win32, RichTextConformance,
                         ::testing::Values([]() -> std::unique_ptr<platform::RichTextControl> {
                             return std::make_unique<HostedRichText>(
                                 std::make_unique<ControlHost>());
                         }));

class Win32ListBoxBackend : public ListBoxBackend {
  public:
    Win32ListBoxBackend() : list_(host_.AddListBox()) {}

    platform::ListBox& list() override { return list_; }
    unsigned codePage() override { return GetACP(); }

    // The wide messages show the characters whatever the code page.
    std::string Shown(std::size_t index) override {
        const LRESULT length = SendMessageW(list_.window(), LB_GETTEXTLEN, index, 0);
        std::wstring text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, L'\0');
        const LRESULT copied =
            SendMessageW(list_.window(), LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
        text.resize(copied < 0 ? 0 : static_cast<std::size_t>(copied));
        return FromUtf16(text);
    }

    void AddShown(std::string_view text) override {
        const std::wstring wide = ToUtf16(text);
        SendMessageW(list_.window(), LB_INSERTSTRING, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(wide.c_str()));
    }

  private:
    ControlHost host_;
    ListBox list_;
};

INSTANTIATE_TEST_SUITE_P(Win32, ListBoxConformance,
                         ::testing::Values([] { return std::make_unique<Win32ListBoxBackend>(); }));

}  // namespace
}  // namespace platform::win32
