#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "platform/storage/Files.h"
#include "platform/support/Log.h"
#include "tests/common/TestEngine.h"

using namespace Platform;

// Whole reads at the sizes where the read loop changes course: empty, one byte,
// exactly one growth step, and several steps.
class FilesRead : public ::testing::TestWithParam<size_t> {};

TEST_P(FilesRead, ReturnsEveryByteOfTheFile) {
    Testing::TempFolder dir;
    const auto file = dir.Path() / "data.bin";
    std::vector<uint8_t> bytes(GetParam());
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 31 + 7);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

    EXPECT_EQ(ReadFileBytes(file), bytes);
    EXPECT_EQ(ReadFileText(file), std::string(bytes.begin(), bytes.end()));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FilesRead, ::testing::Values(0u, 1u, 65536u, 200001u));

TEST(Files, ReadsFilesThatReportNoSizeAndRefusesMissingOnes) {
    // procfs files say they are empty until read
    const auto status = ReadFileText("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_NE(status->find("Name:"), std::string::npos);

    Testing::TempFolder dir;
    EXPECT_FALSE(ReadFileBytes(dir.Path() / "missing"));
    EXPECT_FALSE(ReadFileText(dir.Path()));  // a folder is not a file
}

// What is no regular file is refused at once: a pipe would hang the read until a
// writer came, a device such as /dev/zero would never end.
TEST(Files, RefusesPipesDevicesAndFilesPastTheCap) {
    Testing::TempFolder dir;
    const auto fifo = dir.Path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_FALSE(ReadFileText(fifo));
    const auto zero = dir.Path() / "zero";
    std::filesystem::create_symlink("/dev/zero", zero);
    EXPECT_FALSE(ReadFileBytes(zero));
    EXPECT_TRUE(Platform::Log::Contains(Platform::LogLevel::Error, "is not a regular file"));

    const auto big = dir.Path() / "big";
    std::ofstream(big) << std::string(1000, 'x');
    EXPECT_FALSE(ReadFileText(big, 999));
    EXPECT_TRUE(Platform::Log::Contains(Platform::LogLevel::Error, "is larger than 999 bytes"));
    EXPECT_EQ(ReadFileText(big, 1000)->size(), 1000u);
}
