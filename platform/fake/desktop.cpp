#include "platform/fake/desktop.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/utf8.h"
#include "platform/codepage.h"

namespace platform::fake {

namespace {

// Class names and titles are compared as the window manager compares them:
// letters without regard to case.
bool SameIgnoringCase(std::string_view codePageText, std::string_view utf8) {
    return core::ToUpper(FromCodePage(codePageText)) == core::ToUpper(utf8);
}

// The first bufferSize - 1 characters, as a copy into a buffer of that size.
std::string CopiedText(std::string_view codePageText, int bufferSize) {
    if (bufferSize <= 0) {
        return {};
    }
    const auto room = static_cast<std::size_t>(bufferSize) - 1;
    return FromCodePage(codePageText.substr(0, std::min(room, codePageText.size())));
}

}  // namespace

WindowHandle Desktop::AddWindow(WindowHandle parent, std::string_view className,
                                std::string_view title, Procedure procedure,
                                std::uint32_t processId) {
    if (parent != 0 && !Exists(parent)) {
        throw std::invalid_argument("AddWindow: the parent window does not exist");
    }
    const WindowHandle handle = nextHandle_;
    nextHandle_ += 4;
    Window window;
    window.parent = parent;
    window.className = ToCodePage(className);
    window.text = ToCodePage(title);
    window.procedure = std::move(procedure);
    window.processId = processId;
    windows_.emplace(handle, std::move(window));
    auto& siblings = SiblingList(parent);
    if (parent == 0) {
        siblings.insert(siblings.begin(), handle);
    } else {
        siblings.push_back(handle);
    }
    return handle;
}

void Desktop::DestroyWindow(WindowHandle window) {
    Window* found = Find(window);
    if (found == nullptr) {
        return;
    }
    for (const WindowHandle child : std::vector<WindowHandle>(found->children)) {
        DestroyWindow(child);
    }
    auto& siblings = SiblingList(found->parent);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    windows_.erase(window);
    std::erase_if(observers_, [window](const auto& entry) { return entry.second.first == window; });
}

std::intptr_t Desktop::DefaultProcedure(WindowHandle window, const Message& message) {
    Window* found = Find(window);
    if (found == nullptr) {
        return 0;
    }
    switch (message.id) {
        case kWmSetText:
            found->text = std::string(message.text);
            return 1;
        case kWmGetTextLength:
            return static_cast<std::intptr_t>(found->text.size());
        case kWmGetText: {
            if (message.wParam == 0 || message.buffer.empty()) {
                return 0;
            }
            const std::size_t count =
                std::min({found->text.size(), message.wParam - 1, message.buffer.size() - 1});
            std::copy_n(found->text.begin(), count, message.buffer.begin());
            message.buffer[count] = '\0';
            return static_cast<std::intptr_t>(count);
        }
        case kWmClose:
            DestroyWindow(window);
            return 0;
        default:
            return 0;
    }
}

std::string Desktop::Text(WindowHandle window) const {
    const Window* found = Find(window);
    return found == nullptr ? std::string() : FromCodePage(found->text);
}

void Desktop::SetStoredText(WindowHandle window, std::string_view text) {
    if (Window* found = Find(window)) {
        found->text = ToCodePage(text);
    }
}

int Desktop::AddObserver(WindowHandle window, Observer observer) {
    const int id = nextObserverId_++;
    observers_.emplace(id, std::make_pair(window, std::move(observer)));
    return id;
}

void Desktop::RemoveObserver(int id) {
    observers_.erase(id);
}

WindowHandle Desktop::ParentOf(WindowHandle window) const {
    const Window* found = Find(window);
    return found == nullptr ? 0 : found->parent;
}

bool Desktop::IsVisible(WindowHandle window) const {
    const Window* found = Find(window);
    return found != nullptr && found->visible;
}

int Desktop::LastShowCommand(WindowHandle window) const {
    const Window* found = Find(window);
    return found == nullptr ? kSwHide : found->lastShowCommand;
}

bool Desktop::IsTopmost(WindowHandle window) const {
    const Window* found = Find(window);
    return found != nullptr && found->topmost;
}

WindowHandle Desktop::FindTopLevel(std::optional<std::string_view> className,
                                   std::optional<std::string_view> title) {
    return FindChild(0, 0, className, title);
}

WindowHandle Desktop::FindChild(WindowHandle parent, WindowHandle childAfter,
                                std::optional<std::string_view> className,
                                std::optional<std::string_view> title) {
    if (parent != 0 && !Exists(parent)) {
        return 0;
    }
    const auto& siblings = SiblingList(parent);
    auto it = siblings.begin();
    if (childAfter != 0) {
        it = std::find(siblings.begin(), siblings.end(), childAfter);
        if (it == siblings.end()) {
            return 0;
        }
        ++it;
    }
    for (; it != siblings.end(); ++it) {
        const Window& window = windows_.at(*it);
        if ((!className || SameIgnoringCase(window.className, *className)) &&
            (!title || SameIgnoringCase(window.text, *title))) {
            return *it;
        }
    }
    return 0;
}

WindowHandle Desktop::FirstChild(WindowHandle window) {
    const Window* found = Find(window);
    return (found == nullptr || found->children.empty()) ? 0 : found->children.front();
}

WindowHandle Desktop::NextSibling(WindowHandle window) {
    const Window* found = Find(window);
    if (found == nullptr) {
        return 0;
    }
    const auto& siblings = SiblingList(found->parent);
    auto it = std::find(siblings.begin(), siblings.end(), window);
    return (it == siblings.end() || std::next(it) == siblings.end()) ? 0 : *std::next(it);
}

std::string Desktop::ClassName(WindowHandle window, int bufferSize) {
    const Window* found = Find(window);
    return found == nullptr ? std::string() : CopiedText(found->className, bufferSize);
}

std::string Desktop::WindowText(WindowHandle window, int bufferSize) {
    const Window* found = Find(window);
    return found == nullptr ? std::string() : CopiedText(found->text, bufferSize);
}

int Desktop::WindowTextLength(WindowHandle window) {
    const Window* found = Find(window);
    return found == nullptr ? 0 : static_cast<int>(found->text.size());
}

std::optional<std::intptr_t> Desktop::Send(WindowHandle window, std::uint32_t message,
                                           std::uintptr_t wParam, std::intptr_t lParam) {
    log_.push_back({window, message, wParam, lParam, {}, false});
    if (!Answers(window)) {
        return std::nullopt;
    }
    return Dispatch(window, Message{message, wParam, lParam, {}, {}});
}

std::optional<std::intptr_t> Desktop::SendText(WindowHandle window, std::uint32_t message,
                                               std::uintptr_t wParam, std::string_view text) {
    const std::string converted = ToCodePage(text);
    log_.push_back({window, message, wParam, 0, FromCodePage(converted), false});
    if (!Answers(window)) {
        return std::nullopt;
    }
    return Dispatch(window, Message{message, wParam, 0, converted, {}});
}

std::optional<std::intptr_t> Desktop::SendWithBuffer(WindowHandle window, std::uint32_t message,
                                                     std::uintptr_t wParam, std::string& buffer) {
    log_.push_back({window, message, wParam, 0, {}, false});
    if (!Answers(window)) {
        return std::nullopt;
    }
    std::string bytes = ToCodePage(buffer);
    const std::size_t size = bytes.size();
    bytes.push_back('\0');
    const std::intptr_t answer = Dispatch(window, Message{message, wParam, 0, {}, bytes});
    buffer = FromCodePage(std::string_view(bytes).substr(0, size));
    return answer;
}

void Desktop::SetAnswering(std::uint32_t processId, bool answering) {
    if (answering) {
        silentProcesses_.erase(processId);
    } else {
        silentProcesses_.insert(processId);
    }
}

bool Desktop::Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                   std::intptr_t lParam) {
    log_.push_back({window, message, wParam, lParam, {}, true});
    if (window == 0) {
        // A message posted to no window goes to the thread's own queue: a
        // pass takes it, and no window gets it.
        events_.Post([] {});
        return true;
    }
    if (!Exists(window)) {
        return false;
    }
    events_.Post([this, window, message, wParam, lParam] {
        Dispatch(window, Message{message, wParam, lParam, {}, {}});
    });
    return true;
}

bool Desktop::ShowWindow(WindowHandle window, int command) {
    Window* found = Find(window);
    if (found == nullptr) {
        return false;
    }
    const bool wasVisible = found->visible;
    found->visible = command != kSwHide;
    found->lastShowCommand = command;
    return wasVisible;
}

bool Desktop::SetWindowPos(WindowHandle window, WindowHandle insertAfter, int x, int y, int width,
                           int height, std::uint32_t flags) {
    Window* found = Find(window);
    if (found == nullptr) {
        return false;
    }
    auto& siblings = SiblingList(found->parent);
    const bool specialPlace = insertAfter == kHwndTop || insertAfter == kHwndBottom ||
                              insertAfter == kHwndTopmost || insertAfter == kHwndNoTopmost;
    if (!(flags & kSwpNoZOrder) && !specialPlace &&
        std::find(siblings.begin(), siblings.end(), insertAfter) == siblings.end()) {
        return false;
    }
    if (!(flags & kSwpNoMove)) {
        found->x = x;
        found->y = y;
    }
    if (!(flags & kSwpNoSize)) {
        found->width = width;
        found->height = height;
    }
    if ((flags & kSwpNoZOrder) || insertAfter == window) {
        return true;
    }
    siblings.erase(std::find(siblings.begin(), siblings.end(), window));
    if (insertAfter == kHwndTopmost) {
        found->topmost = true;
    } else if (insertAfter == kHwndNoTopmost) {
        found->topmost = false;
    }
    // Topmost windows stay ahead of the others.
    const auto firstOrdinary = std::find_if(siblings.begin(), siblings.end(), [this](auto handle) {
        return !windows_.at(handle).topmost;
    });
    if (insertAfter == kHwndBottom) {
        siblings.push_back(window);
    } else if (specialPlace) {
        siblings.insert(found->topmost ? siblings.begin() : firstOrdinary, window);
    } else {
        siblings.insert(std::next(std::find(siblings.begin(), siblings.end(), insertAfter)),
                        window);
    }
    return true;
}

std::uint32_t Desktop::ProcessIdOf(WindowHandle window) {
    const Window* found = Find(window);
    return found == nullptr ? 0 : found->processId;
}

bool Desktop::ReleaseCapture() {
    ++captureReleases_;
    return true;
}

std::string Desktop::DecodeText(std::string_view bytes) {
    return FromCodePage(bytes);
}

bool Desktop::Answers(WindowHandle window) const {
    const Window* found = Find(window);
    return found != nullptr && !silentProcesses_.contains(found->processId);
}

const Desktop::Window* Desktop::Find(WindowHandle window) const {
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

Desktop::Window* Desktop::Find(WindowHandle window) {
    const auto it = windows_.find(window);
    return it == windows_.end() ? nullptr : &it->second;
}

std::vector<WindowHandle>& Desktop::SiblingList(WindowHandle parent) {
    return parent == 0 ? topLevel_ : windows_.at(parent).children;
}

std::intptr_t Desktop::Dispatch(WindowHandle window, const Message& message) {
    if (!Exists(window)) {
        return 0;
    }
    std::vector<Observer> observers;
    for (const auto& [id, entry] : observers_) {
        if (entry.first == window) {
            observers.push_back(entry.second);
        }
    }
    for (const auto& observer : observers) {
        observer(window, message);
    }
    // An observer may have destroyed the window.
    const Window* found = Find(window);
    if (found == nullptr) {
        return 0;
    }
    // Copied, since the procedure may destroy its own window.
    const Procedure procedure = found->procedure;
    return procedure ? procedure(window, message) : DefaultProcedure(window, message);
}

}  // namespace platform::fake
