/*
 * Checks which addresses may be opened and how they reach the system. A filter on the scheme and
 * form of an address comes before opening; the logging opener then writes a line, while the
 * desktop one starts a program. The tests read the filter's answer, the log, or the arguments
 * recorded by a small script that takes the place of the real program.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/device/AddressOpener.h"
#include "platform/device/DesktopAddressOpener.h"
#include "platform/device/LoggingAddressOpener.h"
#include "platform/storage/Files.h"
#include "platform/support/Log.h"
#include "tests/common/TestEngine.h"

namespace {
struct AddressCase {
    const char* address;
    bool allowed;
};

class AddressAllowed : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressAllowed, OnlyWebAndStoreAddressesPass) {
    // The list adds schemes to the web ones: http and https pass without being named in it.
    const auto opener = std::make_unique<Platform::LoggingAddressOpener>(std::vector<std::string>{"market", "itms-apps"});
    EXPECT_EQ(opener->IsAllowed(GetParam().address), GetParam().allowed) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressAllowed,
    ::testing::Values(AddressCase{"https://example.org/app", true}, AddressCase{"http://example.org", true},
                      AddressCase{"HTTPS://example.org", true}, AddressCase{"market://details?id=a.b", true},
                      AddressCase{"itms-apps://itunes.apple.com/app/id1", true}, AddressCase{"", false},
                      AddressCase{"file:///etc/passwd", false}, AddressCase{"javascript:alert(1)", false},
                      AddressCase{"https:///no-host", false}, AddressCase{"https:", false},
                      AddressCase{"--help", false}, AddressCase{"/usr/bin/xterm", false},
                      AddressCase{"https://example.org/a b", false},
                      AddressCase{"https://example.org/\n", false}, AddressCase{"market:", false},
                      AddressCase{"smb://host/share", false}, AddressCase{"example.org", false}));

TEST(AddressOpener, HeadlessOpeningOnlyLogsTheAddress) {
    // The log is shared by the whole process, so older lines must go before the searches below.
    Platform::Log::Clear();
    const auto opener = std::make_unique<Platform::LoggingAddressOpener>(std::vector<std::string>{});
    EXPECT_TRUE(opener->Open("https://example.org/x"));
    EXPECT_TRUE(Platform::Log::Contains(Platform::LogLevel::Info, "open address https://example.org/x"));
    EXPECT_FALSE(opener->Open("file:///etc/passwd"));
    EXPECT_TRUE(Platform::Log::Contains(Platform::LogLevel::Warning, "file:///etc/passwd"));
    EXPECT_FALSE(Platform::Log::Contains(Platform::LogLevel::Info, "open address file:"));
}

// The desktop opener passes the address as one argument to the program, with no
// shell in between: characters a shell would act on reach the program untouched.
TEST(AddressOpener, DesktopOpenerHandsTheAddressOverAsOneArgument) {
    Testing::TempFolder folder;
    const auto program = folder.Path() / "fake-open";
    const auto record = folder.Path() / "args.txt";
    {
        // The inner block closes the script before it is run; until then its text may still sit in
        // the stream's buffer. The script writes one argument per line to a temporary name and
        // then renames it, so the polling below cannot read a half-written record.
        std::ofstream script(program);
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << record.string()
               << ".tmp'\nmv '" << record.string() << ".tmp' '" << record.string() << "'\n";
    }
    ::chmod(program.c_str(), 0755);
    const auto opener = std::make_unique<Platform::DesktopAddressOpener>(std::vector<std::string>{}, program.string());
    // A shell would run the touch and id commands and act on the characters after them. ${IFS}
    // takes the place of a space, because an address with a real space would be refused before the
    // program started.
    const std::string hostile =
        "https://example.org/?q=$(touch${IFS}" + (folder.Path() / "pwned").string() + ");`id`|&>x";
    ASSERT_TRUE(opener->Open(hostile));
    std::optional<std::string> args;
    // The program runs on its own after Open returns, so the test waits for the record, up to 500
    // * 10 ms = 5 seconds.
    for (int i = 0; i < 500 && !(args = Platform::ReadFileText(record)); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // One line equal to the whole address means one argument; a split address would give more
    // lines.
    EXPECT_EQ(args.value_or("(never started)"), hostile + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "pwned"));
}

TEST(AddressOpener, AMissingOpenerProgramIsAWarningNotACrash) {
    Platform::Log::Clear();
    const auto opener = std::make_unique<Platform::DesktopAddressOpener>(std::vector<std::string>{}, "/nonexistent/opener");
    // The failed start must come back through the return value, not just the log.
    EXPECT_FALSE(opener->Open("https://example.org"));
    EXPECT_TRUE(Platform::Log::Contains(Platform::LogLevel::Warning, "cannot start /nonexistent/opener"));
}
}  // namespace
