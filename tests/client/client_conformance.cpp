// The client routines that drive the client's member list, instant message,
// mail and buddy list windows and its window commands, against the stand-in
// client on every backend: on the fake desktop, and in a process of its own,
// where every message, every posted press and every read of its memory
// crosses from one process to the other.
#include "tests/client/client_conformance.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include "client/chat_room.h"
#include "client/chat_send.h"
#include "client/instant_message.h"
#include "client/keyword.h"
#include "client/mail.h"
#include "client/member_list.h"
#include "client/wait.h"
#include "client/window_commands.h"
#include "client/window_search.h"
#include "client/window_text.h"
#include "platform/fake/list_box.h"

namespace client::conformance {

auto CountingMemory::OpenForReading(std::uint32_t processId) -> Handle {
    const Handle process = memory_.OpenForReading(processId);
    if (process != 0) {
        ++opens_;
        ++open_[process];
    }
    return process;
}

bool CountingMemory::Read(Handle process, std::uint64_t address, std::span<std::byte> buffer) {
    return memory_.Read(process, address, buffer);
}

void CountingMemory::Close(Handle process) {
    const auto open = open_.find(process);
    if (open == open_.end()) {
        ++badCloses_;
        return;
    }
    if (--open->second == 0) {
        open_.erase(open);
    }
    memory_.Close(process);
}

std::vector<std::string> ClientConformance::Members() {
    GetRoomMembers(services(), *memory, list);
    return list.items();
}

void ClientConformance::ExpectEveryHandleClosed() const {
    EXPECT_EQ(memory->openHandles(), 0u);
    EXPECT_EQ(memory->badCloses(), 0);
}

std::vector<Received> ClientConformance::NewMessages() {
    auto all = backend->ReceivedMessages();
    std::vector<Received> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return fresh;
}

namespace {

using namespace std::chrono_literals;
using Names = std::vector<std::string>;
using standin::AfterSend;
using standin::SentInstantMessage;
using standin::SentMail;

const std::vector<SentInstantMessage> kHello{{"Jane Doe", "Grüße, Jane!"}};
const std::vector<SentMail> kLetter{{"Jane Doe", "Grüße", "Line one\r\nLine two"}};

std::vector<Received> PressOf(WindowHandle window, std::uintptr_t wParam, bool posted = false) {
    return {{window, platform::kWmLButtonDown, wParam, posted},
            {window, platform::kWmLButtonUp, wParam, posted}};
}

std::vector<WindowHandle> Closed(ClientBackend& client) {
    std::vector<WindowHandle> closed;
    for (const Received& m : client.ReceivedMessages()) {
        if (m.id == platform::kWmClose) {
            closed.push_back(m.window);
        }
    }
    return closed;
}

std::vector<WindowHandle> ChildrenOf(platform::WindowManager& windows, WindowHandle parent) {
    std::vector<WindowHandle> children;
    for (WindowHandle w = windows.FirstChild(parent); w != 0; w = windows.NextSibling(w)) {
        children.push_back(w);
    }
    return children;
}

std::string Title(const platform::Services& services, WindowHandle window) {
    return services.windows.WindowText(window, 250);
}

bool Exists(const platform::Services& services, WindowHandle window) {
    return services.windows.ProcessIdOf(window) != 0;
}

WindowHandle MessageWindow(ClientBackend& client) {
    return FindChildByTitle(client.services(), client.mdiClient(), "Send Instant Message");
}

WindowHandle AWelcome(ClientBackend& client, std::string_view name) {
    return client.AddDocument("Welcome, " + std::string(name) + "!", {});
}

// The messages the client received, once there are at least `count`: a
// posted message reaches the client's thread after messages sent later, so
// a query may come before it.
std::vector<Received> ReceivedOnceThereAre(ClientBackend& client, std::size_t count) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    auto received = client.ReceivedMessages();
    while (received.size() < count && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        received = client.ReceivedMessages();
    }
    return received;
}

// An event loop that counts its passes.
class CountingEvents : public platform::EventLoop {
  public:
    explicit CountingEvents(platform::EventLoop& events) : events_(events) {}
    void ProcessPendingEvents() override {
        ++passes;
        events_.ProcessPendingEvents();
    }
    void WaitForEvent(std::chrono::milliseconds timeout) override { events_.WaitForEvent(timeout); }

    int passes = 0;

  private:
    platform::EventLoop& events_;
};

// Finding the chat room, its input box and windows by title, across the
// client's own windows.

TEST_P(ClientConformance,
       FindChatRoomLooksAtTheFirst101DocumentsWithAnEventPassForEachAfterTheFirst) {
    const struct {
        int documentsInFront;
        bool found;
        int passes;
    } cases[] = {
        {0, true, 0},
        {1, true, 1},
        {100, true, 100},
        // The room stands 102nd.
        {101, false, 100},
    };
    for (const auto& c : cases) {
        const auto client = Fresh();
        const WindowHandle room = client->AddChatRoom("Lobby");
        for (int i = 0; i < c.documentsInFront; ++i) {
            client->AddDocument("Document " + std::to_string(i), {"RICHCNTL"});
        }
        CountingEvents events(client->services().events);
        const platform::Services counted{client->services().windows, events,
                                         client->services().clock};
        EXPECT_EQ(FindChatRoom(counted), c.found ? room : 0u) << c.documentsInFront;
        EXPECT_EQ(events.passes, c.passes) << c.documentsInFront;
    }
}

TEST_P(ClientConformance, FindChatRoomWithoutARoomRunsAllItsPasses) {
    backend->AddDocument("Welcome, Bob!", {});
    CountingEvents events(services().events);
    const platform::Services counted{services().windows, events, services().clock};
    EXPECT_EQ(FindChatRoom(counted), 0u);
    EXPECT_EQ(events.passes, 100);
}

TEST_P(ClientConformance, OfTwoRoomsTheOneOnTopIsTheChatRoom) {
    const WindowHandle first = backend->AddChatRoom("First");
    const WindowHandle second = backend->AddChatRoom("Second");
    // In front of both, a window with an input box but no member list.
    backend->AddDocument("Welcome, Bob!", {"RICHCNTL"});
    EXPECT_EQ(FindChatRoom(services()), second);
    EXPECT_NE(FindChatRoom(services()), first);
    EXPECT_EQ(ChatInputWindow(services()), FindSecondChildByClass(services(), second, "RICHCNTL"));
    EXPECT_NE(ChatInputWindow(services()), 0u);
}

TEST_P(ClientConformance, RoomClassesAreTestedByTheirBeginningWithoutRegardToCase) {
    // Class names of other letter case, longer than the wanted ones.
    const WindowHandle room =
        backend->AddDocument("Lookalike", {"RichCntlPlus", "_aol_listboxes", "RichCntlPlus"});
    const auto kids = ChildrenOf(services().windows, room);
    ASSERT_EQ(kids.size(), 3u);
    EXPECT_EQ(FindChatRoom(services()), room);
    EXPECT_EQ(FindSecondChildByClass(services(), room, "RICHCNTL"), kids[2]);
    EXPECT_EQ(FindChildByClass(services(), room, "richcntlplus"), kids[0]);
    EXPECT_EQ(FindChildByClass(services(), room, "RichCntlPlusMore"), 0u);
    EXPECT_EQ(FindChildByClassContaining(services(), room, "LISTBOX"), kids[1]);
    // The input box's search compares the class name whole.
    EXPECT_EQ(ChatInputWindow(services()), 0u);
}

TEST_P(ClientConformance, FindChildByTitleTakesTheFirstTitleThatBeginsWithTheText) {
    // Each opens in front of the ones before it: the last stands first.
    const char* titles[] = {"Send Instant Message", "Send Instant Message to Bob",
                            "Re: Send Instant Message", "Buddy List Window", "Welcome, Zoë!"};
    std::vector<WindowHandle> windows;
    for (const char* title : titles) {
        windows.push_back(backend->AddDocument(title, {}));
    }
    const struct {
        const char* wanted;
        WindowHandle found;
    } cases[] = {
        {"Send Instant Message", windows[1]},
        {"send instant MESSAGE", windows[1]},
        {"Buddy List Window", windows[3]},
        {"Instant Message", 0},  // other text ahead of it
        {"Write Mail", 0},
        {"", windows[4]},
    };
    const WindowHandle area = backend->mdiClient();
    for (const auto& c : cases) {
        EXPECT_EQ(FindChildByTitle(services(), area, c.wanted), c.found) << c.wanted;
    }
    EXPECT_EQ(FindChildByTitle(services(), 0, "Buddy"), 0u);
    EXPECT_EQ(GetCaption(services(), windows[4]), "Welcome, Zoë!");
}

TEST_P(ClientConformance, GetTextGivesAsManyCharactersAsTheWindowReports) {
    const WindowHandle room = backend->AddChatRoom("Lobby");
    const WindowHandle box = backend->AddOverReportingBox(room, "abc", 5);
    EXPECT_EQ(GetText(services(), box), std::string("abc\0    ", 8));
    const WindowHandle honest = backend->AddOverReportingBox(room, "Grüße", 0);
    EXPECT_EQ(GetText(services(), honest), "Grüße");
}

// The chat room member list, its names read out of the client's memory.

TEST_P(ClientConformance, MemberListListsTheOthersLowerCasedWithoutBlanksInListOrder) {
    const WindowHandle room = backend->AddChatRoom("Lobby");
    AWelcome(*backend, "Bob Smith");
    for (const char* name : {"Jane Doe", "Bob Smith", " X  Y Z ", "ÄRGER Ümlaut", "bob smith"}) {
        backend->AddMember(room, name);
    }
    // The user's own name is compared letter case included.
    EXPECT_EQ(Members(), (Names{"janedoe", "xyz", "ärgerümlaut", "bobsmith"}));
    EXPECT_EQ(memory->opens(), 1);
    ExpectEveryHandleClosed();
}

struct CaseTexts {
    std::vector<std::string> members;
    Names listed;       // the members as the member list gives them
    std::string title;  // of a document window
    std::string wanted;
};

// Texts of the code page whose letters change case.
CaseTexts CaseTextsOf(unsigned codePage) {
    switch (codePage) {
        case 1252:
            return {{"ÄRGER Ümlaut", "ŒUVRE Ÿ"}, {"ärgerümlaut", "œuvreÿ"}, "ÉCOLE Café", "école"};
        case 1251:
            return {{"ИВАН Петров", "ЁЖИК"}, {"иванпетров", "ёжик"}, "ПРИВЕТ, МИР", "Привет"};
        case 932:
            return {{"ＴＡＲＯ 日本", "ИВАН Ωμ"},
                    {"ｔａｒｏ日本", "иванωμ"},
                    "ＳＥＮＤ メール",
                    "ｓｅｎｄ"};
        default:
            return {};
    }
}

// A list box that keeps every character, where the fake one keeps only
// those of a Western system.
class WholeTextList : public platform::ListBox {
  public:
    std::size_t ItemCount() const override { return items.size(); }
    std::string Item(std::size_t index) const override { return items.at(index); }
    void AddItem(std::string_view text) override { items.emplace_back(text); }
    void RemoveItem(std::size_t index) override {
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    }

    Names items;
};

TEST_P(ClientConformance, NamesAndTitlesChangeCaseAsTheCodePagesLettersDo) {
    if (const char* expected = std::getenv("FADER_CODE_PAGE")) {
        ASSERT_EQ(backend->codePage(), static_cast<unsigned>(std::atoi(expected)));
    }
    const CaseTexts texts = CaseTextsOf(backend->codePage());
    ASSERT_FALSE(texts.members.empty()) << "no texts for code page " << backend->codePage();
    const WindowHandle room = backend->AddChatRoom("Lobby");
    AWelcome(*backend, "Me");
    for (const std::string& name : texts.members) {
        backend->AddMember(room, name);
    }
    WholeTextList members;
    GetRoomMembers(services(), *memory, members);
    EXPECT_EQ(members.items, texts.listed);
    const WindowHandle document = backend->AddDocument(texts.title, {});
    EXPECT_EQ(FindChildByTitle(services(), backend->mdiClient(), texts.wanted), document);
}

TEST_P(ClientConformance, MemberListOfTheUserAloneIsEmpty) {
    const WindowHandle room = backend->AddChatRoom("Lobby");
    AWelcome(*backend, "Solo");
    backend->AddMember(room, "Solo");
    EXPECT_EQ(Members(), Names{});
    ExpectEveryHandleClosed();
}

TEST_P(ClientConformance, MemberListWithoutARoomEndsUpEmptyAndOpensNoProcess) {
    AWelcome(*backend, "Bob");
    EXPECT_EQ(Members(), Names{});
    EXPECT_EQ(memory->opens(), 0);
}

TEST_P(ClientConformance, MemberNameThatFillsItsSixteenBytesIsTakenWhole) {
    const WindowHandle room = backend->AddChatRoom("Lobby");
    backend->AddMember(room, "ABCDEFGHIJKLMNOP");
    backend->AddMember(room, "Fifteen Letters");
    EXPECT_EQ(Members(), (Names{"abcdefghijklmnop", "fifteenletters"}));
}

TEST_P(ClientConformance, MemberListPassesOverUnreadableEntriesWithoutAWelcomeWindow) {
    const WindowHandle room = backend->AddChatRoom("Lobby");
    backend->AddMember(room, "Me Myself");
    backend->AddUnreadableMember(room);
    backend->AddMemberEntry(room, 0xFFFF'FFF0);  // its name record address would pass 2^32
    backend->AddMember(room, "Jane");
    EXPECT_EQ(Members(), (Names{"memyself", "jane"}));
    ExpectEveryHandleClosed();
}

TEST_P(ClientConformance, MemberListListsAnUnreadableEntryAsAnEmptyNameWithAWelcomeWindow) {
    const WindowHandle room = backend->AddChatRoom("Lobby");
    AWelcome(*backend, "Me");
    backend->AddUnreadableMember(room);
    EXPECT_EQ(Members(), Names{""});
}

TEST_P(ClientConformance, MemberListClosesTheProcessWhenTheTargetListFails) {
    class FullList : public platform::fake::ListBox {
      public:
        void AddItem(std::string_view) override { throw std::length_error("list full"); }
    } full;
    backend->AddMember(backend->AddChatRoom("Lobby"), "Jane");
    EXPECT_THROW(GetRoomMembers(services(), *memory, full), std::length_error);
    EXPECT_EQ(memory->opens(), 1);
    ExpectEveryHandleClosed();
}

TEST_P(ClientConformance, UserScreenNameComesFromTheFirstWelcomeTitle) {
    const struct {
        std::vector<const char*> titles;  // document windows in window order
        const char* name;
    } cases[] = {
        {{"Welcome, Bob Smith!"}, "Bob Smith"},
        {{"Town Square", "Welcome, Ann!", "Welcome, Bob!"}, "Ann"},
        {{"Welcome, Ann! Mail!"}, "Ann"},
        {{"Welcome, !"}, ""},
        {{"welcome, Ann!", "WELCOME, Bob!"}, ""},
        // Without the closing "!" the end of the name is not known.
        {{"Welcome, Ann", "Welcome, Bob!"}, "Bob"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        const auto client = Fresh();
        // Each window opens in front of the ones before it.
        for (auto title = c.titles.rbegin(); title != c.titles.rend(); ++title) {
            client->AddDocument(*title, {});
        }
        EXPECT_EQ(UserScreenName(client->services()), c.name)
            << (c.titles.empty() ? "" : c.titles[0]);
    }
}

// Instant messages.

TEST_P(ClientConformance, InstantMessageWindowClosedByTheClientIsNotClosedAgain) {
    EXPECT_EQ(SendInstantMessage(services(), "Jane Doe", "Grüße, Jane!"),
              SendOutcome::kWindowClosed);
    EXPECT_EQ(backend->Keywords(), std::vector<std::string>{"im"});
    EXPECT_EQ(backend->InstantMessages(), kHello);
    EXPECT_EQ(MessageWindow(*backend), 0u);
    EXPECT_EQ(Closed(*backend), std::vector<WindowHandle>{});
}

TEST_P(ClientConformance, InstantMessageClosesTheClientsMessageBoxAndTheMessageWindow) {
    backend->SetAfterInstantMessage(AfterSend::kMessageBox);
    EXPECT_EQ(SendInstantMessage(services(), "Jane Doe", "Grüße, Jane!"), SendOutcome::kMessageBox);
    EXPECT_EQ(backend->InstantMessages(), kHello);
    EXPECT_EQ(services().windows.FindTopLevel("#32770", "America Online"), 0u);
    EXPECT_EQ(MessageWindow(*backend), 0u);
    EXPECT_EQ(Closed(*backend).size(), 2u);
}

TEST_P(ClientConformance, InstantMessageFromTheBuddyListOpensTheListOnlyWhenItIsNotOnScreen) {
    for (const bool listOnScreen : {false, true}) {
        const auto client = Fresh();
        if (listOnScreen) {
            client->OpenBuddyList();
        }
        EXPECT_EQ(SendInstantMessageFromBuddyList(client->services(), "Jane Doe", "Grüße, Jane!"),
                  SendOutcome::kWindowClosed);
        EXPECT_EQ(client->InstantMessages(), kHello) << listOnScreen;
        EXPECT_EQ(client->Keywords(), listOnScreen ? std::vector<std::string>{}
                                                   : std::vector<std::string>{"BuddyView"});
    }
}

TEST_P(ClientConformance, FindBuddyListTakesOnlyACompleteWindowWithItsTitle) {
    const WindowHandle room = backend->AddChatRoom("Lobby");  // has the same three kinds of child
    EXPECT_EQ(FindBuddyList(services()), 0u);

    backend->AddDocument("Buddy List Window", {"_AOL_Static", "_AOL_Listbox"});
    backend->AddDocument("Buddy List Window Setup", {"_AOL_Static", "_AOL_Listbox", "_AOL_Icon"});
    services().windows.SetWindowPos(
        room, platform::kHwndBottom, 0, 0, 0, 0,
        platform::kSwpNoMove | platform::kSwpNoSize | platform::kSwpNoActivate);
    EXPECT_EQ(FindBuddyList(services()), 0u);

    const WindowHandle buddies = backend->OpenBuddyList();
    EXPECT_EQ(FindBuddyList(services()), buddies);
}

// Mail.

TEST_P(ClientConformance, SendMailHandlesTheClientsAnswerAndTheModalWindowWins) {
    const struct {
        AfterSend after;
        SendOutcome outcome;
        bool errorLeftOpen;
    } cases[] = {
        {AfterSend::kModal, SendOutcome::kModalAnswered, false},
        {AfterSend::kErrorWindow, SendOutcome::kErrorClosed, false},
        {AfterSend::kErrorAndModal, SendOutcome::kModalAnswered, true},
    };
    for (const auto& c : cases) {
        const auto client = Fresh();
        client->SetAfterMail(c.after);
        const int row = static_cast<int>(c.after);
        const auto& services = client->services();

        EXPECT_EQ(SendMail(services, "Jane Doe", "Grüße", "Line one\r\nLine two"), c.outcome)
            << row;
        EXPECT_EQ(client->Mails(), kLetter) << row;
        // The modal window goes only through its button, which closes it.
        EXPECT_EQ(services.windows.FindTopLevel("_AOL_Modal", std::nullopt), 0u) << row;
        const WindowHandle area = client->mdiClient();
        EXPECT_EQ(FindChildByTitle(services, area, "Write Mail"), 0u) << row;
        EXPECT_EQ(FindChildByTitle(services, area, "Error") != 0, c.errorLeftOpen) << row;
    }
}

TEST_P(ClientConformance, SendMailClosesTheErrorWindowBeforeTheMailWindow) {
    backend->SetAfterMail(AfterSend::kErrorWindow);
    ASSERT_EQ(SendMail(services(), "Jane", "Hi", "Text"), SendOutcome::kErrorClosed);
    const auto closed = Closed(*backend);
    const auto mails = backend->MailWindows();
    ASSERT_EQ(closed.size(), 2u);
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_NE(closed[0], mails[0].window);
    EXPECT_EQ(closed[1], mails[0].window);
    EXPECT_EQ(FindChildByTitle(services(), backend->mdiClient(), "Error"), 0u);
}

TEST_P(ClientConformance, FillMailFillsTheWindowAndLeavesItOpenAndUnsent) {
    ASSERT_TRUE(FillMail(services(), "Jane Doe", "Grüße", "Line one\r\nLine two"));
    const auto mails = backend->MailWindows();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(Title(services(), mails[0].recipient), "Jane Doe");
    EXPECT_EQ(Title(services(), mails[0].subject), "Grüße");
    EXPECT_EQ(Title(services(), mails[0].message), "Line one\r\nLine two");
    EXPECT_TRUE(Exists(services(), mails[0].window));
    EXPECT_TRUE(backend->Mails().empty());
    // The mail button was pressed by posting, with wParam 0, and nothing else.
    EXPECT_EQ(backend->ReceivedMessages(), PressOf(backend->toolbarIcons().at(1), 0, true));
}

TEST_P(ClientConformance, PressFirstMailButtonClicksTheOpenMailWindowsFirstButton) {
    PressFirstMailButton(services());  // no mail window: the press goes to no window
    EXPECT_TRUE(backend->ReceivedMessages().empty());
    const MailFields mail = backend->OpenWriteMail();
    PressFirstMailButton(services());
    EXPECT_EQ(backend->ReceivedMessages(), PressOf(mail.firstButton, 13));
}

// Window commands.

TEST_P(ClientConformance, RoomButtonsArePressedByPlaceWhateverTheClassesInBetween) {
    const WindowHandle room =
        backend->AddDocument("Room", {"RICHCNTL", "_AOL_Listbox", "RICHCNTL", "_AOL_Icon",
                                      "_AOL_Static", "_AOL_Combobox", "_AOL_Icon", "_AOL_Icon"});
    const auto kids = ChildrenOf(services().windows, room);
    ASSERT_EQ(kids.size(), 8u);
    const struct {
        const char* name;
        std::function<void(const platform::Services&)> command;
        WindowHandle target;
        std::uintptr_t wParam;
    } cases[] = {
        {"icon 1", PressRoomIcon1, kids[3], 0},
        {"icon 2", PressRoomIcon2, kids[4], 13},
        {"icon 3", PressRoomIcon3, kids[5], 0},
        {"icon 4", PressRoomIcon4, kids[6], 0},
        // The class test ignores letter case.
        {"combo", PressRoomCombo, kids[5], 0},
    };
    for (const auto& c : cases) {
        c.command(services());
        EXPECT_EQ(NewMessages(), PressOf(c.target, c.wParam)) << c.name;
    }
}

TEST_P(ClientConformance, WithoutARoomTheRoomButtonsPressNoWindow) {
    backend->AddDocument("Not a room", {"_AOL_Icon", "_AOL_Icon", "_AOL_Icon", "_AOL_Icon"});
    PressRoomIcon1(services());
    PressRoomIcon3(services());
    EXPECT_TRUE(backend->ReceivedMessages().empty());
}

TEST_P(ClientConformance, SetRoomLabelWritesTheRoomsStaticChild) {
    const WindowHandle room = backend->AddChatRoom("Lobby");
    SetRoomLabel(services(), "Grüße");
    EXPECT_EQ(Title(services(), services().windows.FindChild(room, 0, "_AOL_Static", std::nullopt)),
              "Grüße");
}

TEST_P(ClientConformance, TopWindowCommandsActOnTheTopDocumentOnlyWhileInARoom) {
    const WindowHandle welcome = AWelcome(*backend, "Bob");
    SetTopWindowTitle(services(), "Renamed");
    MaximizeTopWindow(services());
    MinimizeTopWindow(services());
    EXPECT_EQ(Title(services(), welcome), "Welcome, Bob!");
    EXPECT_EQ(backend->ShowStateOf(welcome), ShowState::kNormal);

    // The room opened first; the window opened after it stands on top.
    const auto client = Fresh();
    const auto& services = client->services();
    const WindowHandle room = client->AddChatRoom("Lobby");
    const WindowHandle top = AWelcome(*client, "Bob");
    SetTopWindowTitle(services, "Renamed");
    EXPECT_EQ(Title(services, top), "Renamed");
    EXPECT_EQ(Title(services, room), "Lobby");
    MaximizeTopWindow(services);
    EXPECT_EQ(client->ShowStateOf(top), ShowState::kMaximized);
    EXPECT_EQ(client->ShowStateOf(room), ShowState::kNormal);
    MinimizeTopWindow(services);
    EXPECT_EQ(client->ShowStateOf(top), ShowState::kMinimized);
}

TEST_P(ClientConformance, ARetitledClientStillHasItsRoomButNoLongerItsKeywords) {
    const WindowHandle room = backend->AddChatRoom("Lobby");
    SetClientTitle(services(), "Mine");
    EXPECT_EQ(Title(services(), backend->frame()), "Mine");
    EXPECT_EQ(FindChatRoom(services()), room);
    KeywordGo(services(), "keyword");
    EXPECT_TRUE(backend->Keywords().empty());
}

TEST_P(ClientConformance, PressToolbarIcon7PostsAPressToTheSeventhToolbarButton) {
    PressToolbarIcon7(services());
    // Posted: it reaches the client's thread through its queue, later.
    EXPECT_EQ(ReceivedOnceThereAre(*backend, 2), PressOf(backend->toolbarIcons().at(6), 0, true));
}

TEST_P(ClientConformance, SendCannedLineSendsTheClientsLineByteForByte) {
    const WindowHandle room = backend->AddChatRoom("Lobby");
    SendCannedLine(services());
    EXPECT_EQ(backend->RoomLines(room),
              std::vector<std::string>{
                  "<body bgcolor=#fffffe link=#00FF00><font color=#ff9900></b></i></u>[dask mirel]k"
                  "\u2039-\u00B4\u00AF`v\u00AC\u203Atazu <b>\u2022</b> links blue"});
}

// The room is found and sent to behind the windows that opened after it.
TEST_P(ClientConformance, ALineReachesARoomBehindOtherDocumentWindows) {
    const WindowHandle room = backend->AddChatRoom("Lobby");
    backend->OpenBuddyList();
    backend->OpenWriteMail();
    ASSERT_NE(services().windows.FirstChild(backend->mdiClient()), room);
    EXPECT_EQ(FindChatRoom(services()), room);
    ChatSend(services(), "behind the mail");
    EXPECT_EQ(backend->RoomLines(room), std::vector<std::string>{"behind the mail"});
}

// A client that does not take the line in time gets no Enter: the box keeps
// what the user had typed, and neither that nor the line is sent. The hangs
// end just after the 2-second bound of the first message ran out (when a
// second message would get its answer within its short bound), and well after.
TEST_P(ClientConformance, ALineTheClientDoesNotTakeInTimeIsNotSentAndTheTypedTextStays) {
    for (const auto hang : {2150ms, 3000ms}) {
        const auto client = Fresh();
        const auto& services = client->services();
        const WindowHandle room = client->AddChatRoom("Lobby");
        const WindowHandle input = FindSecondChildByClass(services, room, "RICHCNTL");
        SetText(services, input, "half-typ");

        client->Hang(hang);
        ChatSend(services, "announced");
        Pause(services, std::chrono::duration<double>(hang).count());

        EXPECT_EQ(client->RoomLines(room), std::vector<std::string>{}) << hang.count();
        EXPECT_EQ(GetText(services, input), "half-typ") << hang.count();
    }
}

}  // namespace
}  // namespace client::conformance
