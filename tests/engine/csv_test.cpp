/*
 * Tests the reader and writer TCSV, which splits each line of a file at semicolons. The tests
 * cover line endings, the end-of-file mark, the 16383-character line buffer and an optional byte
 * limit per line, refused calls with their exact error texts, failed opens, and how the working
 * directory is put back on close. The CsvTest fixture writes the input bytes into a temporary
 * folder of its own. Each test then sets the mode, field count and file name, and calls
 * setActive(true), which reads the first line at once. After that, Next moves one line and
 * FieldCount and Fields(i) read the current one. Errors are checked through ExpectHata, which
 * wants a Hata of one kind with exactly one text.
 */
#include "engine/Csv.h"
#include "engine/Hata.h"

#include "tests/DosyaDestegi.h"
#include "tests/GeciciKlasor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;
using orva::Hata;
using orva::HataTuru;
using orva::TCSV;

namespace {

// The single control-Z character that the reader gives as the only field once it is past the last
// line.
const std::string kEof(1, '\x1A');

// Passes only if f throws a Hata whose kind and whole text both match. If nothing is thrown, that
// is a failure of its own. An exception of any other type is not caught, so it escapes and fails
// the test.
template <class F> void ExpectHata(F&& f, HataTuru tur, const std::string& metin)
{
    try {
        f();
        ADD_FAILURE() << "no error, expected \"" << metin << "\"";
    } catch (const Hata& h) {
        EXPECT_EQ(h.tur(), tur) << h.what();
        EXPECT_EQ(std::string(h.what()), metin);
    }
}

// Each test gets its own directory, and the working directory it started in
// back, so tests can change directories and run in parallel.
class CsvTest : public ::testing::Test {
protected:
    // Puts the file under this test's own folder and returns its full path as a string, ready for
    // setFilename.
    std::string Write(const std::string& name, const std::string& bytes)
    {
        const fs::path p = dir_ / name;
        testdestegi::DosyaYaz(p, bytes);
        return p.string();
    }

    // Reads in binary so that CR LF stays as written. If the file cannot be opened, the iterators
    // meet at once and the result is empty.
    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Gathers Fields(0) up to FieldCount()-1. The max with 0 keeps a negative count from turning
    // into a huge size_t in reserve.
    static std::vector<std::string> AllFields(const TCSV& csv)
    {
        std::vector<std::string> fields;
        fields.reserve(static_cast<std::size_t>(std::max(csv.FieldCount(), 0)));
        for (int i = 0; i < csv.FieldCount(); ++i)
            fields.push_back(csv.Fields(i));
        return fields;
    }

    // Opens a reader on a file holding exactly these bytes.
    void OpenOn(TCSV& csv, const std::string& bytes)
    {
        // The reader is in its default read mode here. Opening reads the first line straight away,
        // so Fields works without a Next. Every call writes the same t.csv, so a second call
        // replaces the first file.
        csv.setFilename(Write("t.csv", bytes));
        csv.setActive(true);
    }

    // start_ and dir_ are references into klasor_. Members are built in declaration order, so
    // klasor_ must come first: eski() is the directory the test started in, and yol() is the
    // temporary folder.
    testdestegi::GeciciKlasor klasor_{"orva_csv_"};
    const fs::path& start_ = klasor_.eski();
    const fs::path& dir_ = klasor_.yol();
};

// ---------------------------------------------------------------- splitting

TEST_F(CsvTest, SplitsAtEverySemicolonWithoutQuotingOrTrimming)
{
    struct Case {
        std::string line;
        std::vector<std::string> fields;
    };
    // Quotes mean nothing and spaces are kept. A trailing separator adds an empty last field, so
    // "a;b;" gives three fields. An empty line still gives one empty field.
    const Case cases[] = {
        {"a;b;", {"a", "b", ""}},
        {"abc", {"abc"}},
        {"", {""}},
        {";;", {"", "", ""}},
        {"\"x;y\";z", {"\"x", "y\"", "z"}},
        {" 1,5 ; 2 ;3", {" 1,5 ", " 2 ", "3"}},
        {"-30;1,453;0,0000157", {"-30", "1,453", "0,0000157"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line: " + c.line);
        TCSV csv;
        // A second line follows each case so the test can check that the reader moves on past it.
        OpenOn(csv, c.line + "\r\nnext\r\n");
        EXPECT_EQ(AllFields(csv), c.fields);
        const int n = csv.FieldCount();
        // Indexes at or past FieldCount, and negative ones, give an empty string rather than an
        // error.
        EXPECT_EQ(csv.Fields(n), "");
        EXPECT_EQ(csv.Fields(n + 7), "");
        EXPECT_EQ(csv.Fields(-1), "");
        csv.Next();
        EXPECT_EQ(AllFields(csv), std::vector<std::string>{"next"});
    }
}

TEST_F(CsvTest, ShorterLineAfterLongerOneIgnoresLeftOverFieldStarts)
{
    TCSV csv;
    // A field count set before opening is replaced by the count of the line read: 3 becomes 5
    // here.
    csv.setFieldCount(3);
    EXPECT_EQ(csv.FieldCount(), 3);
    OpenOn(csv, "a;b;c;d;e\nx;y\nz\n");
    EXPECT_EQ(csv.FieldCount(), 5);
    EXPECT_EQ(csv.Fields(4), "e");
    csv.Next();
    EXPECT_EQ(AllFields(csv), (std::vector<std::string>{"x", "y"}));
    // Positions 2 and 4 held c and e on the longer line. On the two-field line they read empty, so
    // the earlier field starts are not reused.
    EXPECT_EQ(csv.Fields(2), "");
    EXPECT_EQ(csv.Fields(4), "");
    csv.Next();
    EXPECT_EQ(AllFields(csv), std::vector<std::string>{"z"});
}

// ------------------------------------------------------------ line endings

TEST_F(CsvTest, LinesEndAtLfAndCarriageReturnsAreDropped)
{
    struct Case {
        const char* name;
        std::string bytes;
        // Each line is written here as its fields joined by ';'.
        std::vector<std::string> lines; // then end of file
    };
    const Case cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF only", "a\nb\n", {"a", "b"}},
        {"no final line end", "a\nb", {"a", "b"}},
        {"lone CR inside a line", "a\rb\r\nc", {"ab", "c"}},
        {"CR CR LF", "a\r\r\nb", {"a", "b"}},
        {"CR alone is no line end", "a\rb\rc", {"abc"}},
        {"empty lines inside", "\n\r\nx\n", {"", "", "x"}},
        {"control-Z is ordinary text", "a\x1A;b\n", {"a\x1A;b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCSV csv;
        OpenOn(csv, c.bytes);
        for (std::size_t k = 0; k < c.lines.size(); ++k) {
            if (k > 0)
                csv.Next();
            // The fields are joined back with ';' so they can be compared with the whole expected
            // line.
            std::string line = csv.Fields(0);
            for (int i = 1; i < csv.FieldCount(); ++i)
                line += ";" + csv.Fields(i);
            EXPECT_EQ(line, c.lines[k]) << "line " << k;
        }
        // One Next past the last expected line must give the mark. This shows that a final LF does
        // not make an extra empty line.
        csv.Next();
        EXPECT_EQ(csv.Fields(0), kEof);
    }
}

// ------------------------------------------------------------- end of file

TEST_F(CsvTest, EveryReadPastTheEndGivesTheEndOfFileMark)
{
    TCSV csv;
    OpenOn(csv, "a;b\n");
    // Reading past the end keeps giving one field, the mark, however many times it is done. A
    // second index is still just empty.
    for (int k = 0; k < 3; ++k) {
        csv.Next();
        EXPECT_EQ(csv.FieldCount(), 1);
        EXPECT_EQ(csv.Fields(0), kEof);
        EXPECT_EQ(csv.Fields(1), "");
    }
    // First goes back to the start after the reader has run off the end.
    csv.First();
    EXPECT_EQ(AllFields(csv), (std::vector<std::string>{"a", "b"}));
}

TEST_F(CsvTest, EmptyFileOpensOnTheEndOfFileMark)
{
    TCSV csv;
    // An empty file still opens and counts as active. Its first line is already the mark.
    OpenOn(csv, "");
    EXPECT_TRUE(csv.Active());
    EXPECT_EQ(AllFields(csv), std::vector<std::string>{kEof});
    csv.Next();
    EXPECT_EQ(AllFields(csv), std::vector<std::string>{kEof});
    csv.First();
    EXPECT_EQ(AllFields(csv), std::vector<std::string>{kEof});
}

// ------------------------------------------------------------- long lines

TEST_F(CsvTest, LongLineKeepsItsFirst16383CharactersAndSkipsTheRest)
{
    // The repeating digits let a cut at the wrong place show in the content, not only in the
    // length.
    std::string digits;
    for (int k = 0; k < 20000; ++k)
        digits += static_cast<char>('0' + k % 10);
    // 16383 fits exactly, while 16384 and 20000 are over. All three keep the first 16383
    // characters, and the rest is skipped rather than read as the next line.
    for (const std::size_t length : {16383u, 16384u, 20000u}) {
        SCOPED_TRACE(length);
        const std::string line = digits.substr(0, length);
        TCSV csv;
        OpenOn(csv, line + "\r\nnext\r\n");
        EXPECT_EQ(csv.FieldCount(), 1);
        EXPECT_EQ(csv.Fields(0), line.substr(0, 16383));
        csv.Next();
        EXPECT_EQ(csv.Fields(0), "next");
    }
}

TEST_F(CsvTest, LineOfSeparatorsOnlyCountsThoseThatFit)
{
    TCSV csv;
    // Of 20000 separators, the 16383 that fit give 16384 empty fields. The rest of the line is
    // dropped, and "x;y" is still read as the following line.
    OpenOn(csv, std::string(20000, ';') + "\nx;y\n");
    EXPECT_EQ(csv.FieldCount(), 16384);
    EXPECT_EQ(csv.Fields(0), "");
    EXPECT_EQ(csv.Fields(16383), "");
    csv.Next();
    EXPECT_EQ(AllFields(csv), (std::vector<std::string>{"x", "y"}));
}

TEST_F(CsvTest, NulBytesArePartOfTheirFieldAndStayInsideTheBuffer)
{
    TCSV csv;
    // NUL is ordinary data, so "ab\0c" stays four bytes long. The second line, 16383 NULs, fills
    // the buffer exactly, and the line after it must still read.
    OpenOn(csv, std::string("ab\0c;d\0\n", 8) + std::string(16383, '\0') + "\nz;1\n");
    EXPECT_EQ(AllFields(csv), (std::vector<std::string>{std::string("ab\0c", 4), std::string("d\0", 2)}));
    csv.Next();
    EXPECT_EQ(AllFields(csv), std::vector<std::string>{std::string(16383, '\0')});
    csv.Next();
    EXPECT_EQ(AllFields(csv), (std::vector<std::string>{"z", "1"}));
}

TEST_F(CsvTest, ALineLimitRefusesALongerLineAsSoonAsItIsPassed)
{
    struct Case {
        std::size_t limit;
        std::string line;
        bool refused;
    };
    // The limit counts the raw bytes before the LF, CRs included. With limit 8, "1234567\r" is 8
    // bytes and is read as "1234567". "12345678\r" is 9 bytes and is refused.
    const Case cases[] = {
        {8, "12345678", false},
        {8, "123456789", true},
        {8, "1234567\r", false}, // the CR before the LF counts
        {8, "12345678\r", true},
        {8, std::string(9, '\r'), true}, // dropped CRs count too
        {8, "", false},
        {1024, std::string(1024, ';'), false},
        {1024, std::string(1025, 'x'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.limit) + ": " + std::to_string(c.line.size()) + " bytes");
        TCSV csv;
        csv.setLineLimit(c.limit);
        // The limited line comes second, so the open reads "a;b" without error and any refusal
        // comes at Next.
        OpenOn(csv, "a;b\n" + c.line + "\nz\n");
        if (!c.refused) {
            csv.Next();
            // An accepted line has one more field than it has separators: 1024 semicolons give
            // 1025 fields.
            EXPECT_EQ(csv.FieldCount(), static_cast<int>(std::count(c.line.begin(), c.line.end(), ';')) + 1);
            csv.Next();
            EXPECT_EQ(csv.Fields(0), "z");
            continue;
        }
        // The refusal is a file-layer error, and the reader stays active.
        ExpectHata([&] { csv.Next(); }, HataTuru::GirdiCikti, "Line too long");
        EXPECT_TRUE(csv.Active());
        // What was read stands as the current line, and First starts over.
        EXPECT_EQ(csv.FieldCount(), 1);
        // The part read before the refusal is at most the limit.
        EXPECT_LE(csv.Fields(0).size(), c.limit);
        csv.First();
        EXPECT_EQ(AllFields(csv), (std::vector<std::string>{"a", "b"}));
    }
}

TEST_F(CsvTest, ALineLimitReadsNoMoreOfAHugeLineThanTheLimit)
{
    // 64 GiB without a line end, sparse on disk: reading it through would
    // take minutes; the limit ends it after a kilobyte.
    const std::string name = Write("huge.csv", "1;2\n");
    std::error_code ec;
    fs::resize_file(name, std::uintmax_t{1} << 36, ec);
    if (ec)
        GTEST_SKIP() << "no sparse file here: " << ec.message();
    TCSV csv;
    csv.setLineLimit(1024);
    csv.setFilename(name);
    csv.setActive(true);
    // The refusal must come from the limit. Reading the whole line would take minutes.
    ExpectHata([&] { csv.Next(); }, HataTuru::GirdiCikti, "Line too long");
    csv.setActive(false);

    // The first line alone is refused at the open, which leaves the reader closed.
    fs::resize_file(name, 0);
    fs::resize_file(name, std::uintmax_t{1} << 36);
    ExpectHata([&] { csv.setActive(true); }, HataTuru::GirdiCikti, "Line too long");
    EXPECT_FALSE(csv.Active());
}

// ------------------------------------------------------- misuse is refused

TEST_F(CsvTest, MisuseIsRefusedWithItsTextAndChangesNothing)
{
    struct Case {
        const char* text;
        orva::TReadWrite mode;
        bool open;
        // The action is run on a reader already set up in this mode and open or closed state, and
        // must throw a Bilesen error with this text.
        std::function<void(TCSV&)> action;
    };
    const Case cases[] = {
        {"Fieldcount changed while active", orva::csvRead, true, [](TCSV& c) { c.setFieldCount(2); }},
        {"Fieldcount changed while active", orva::csvWrite, true, [](TCSV& c) { c.setFieldCount(-1); }},
        {"Fieldcount out of range", orva::csvRead, false, [](TCSV& c) { c.setFieldCount(-1); }},
        {"File mode changed while active", orva::csvRead, true,
         [](TCSV& c) { c.setReadWrite(orva::csvWrite); }},
        {"File mode changed while active", orva::csvWrite, true,
         [](TCSV& c) { c.setReadWrite(orva::csvWrite); }},
        {"File already open", orva::csvRead, true, [](TCSV& c) { c.setActive(true); }},
        {"File already open", orva::csvWrite, true,
         [](TCSV& c) {
             // setFilename is accepted on an open writer. The open is then refused as already open
             // before the empty name is looked at.
             c.setFilename("");
             c.setActive(true);
         }},
        {"Empty filename", orva::csvRead, false,
         [](TCSV& c) {
             c.setFilename("");
             c.setActive(true);
         }},
        {"Empty filename", orva::csvWrite, false,
         [](TCSV& c) {
             c.setFilename("");
             c.setActive(true);
         }},
        {"Next on Closed File", orva::csvRead, false, [](TCSV& c) { c.Next(); }},
        {"Next on Closed File", orva::csvWrite, false, [](TCSV& c) { c.Next(); }},
        {"First on output file", orva::csvWrite, true, [](TCSV& c) { c.First(); }},
        {"First on output file", orva::csvWrite, false, [](TCSV& c) { c.First(); }},
        {"First on closed file", orva::csvRead, false, [](TCSV& c) { c.First(); }},
        {"Field read on closed file", orva::csvRead, false, [](TCSV& c) { c.Fields(0); }},
        {"Field read on closed file", orva::csvWrite, false, [](TCSV& c) { c.Fields(0); }},
        {"Read of Fields[] in write mode", orva::csvWrite, true, [](TCSV& c) { c.Fields(0); }},
    };
    const std::string input = Write("in.csv", "p;q\nr;s\n");
    const std::string output = (dir_ / "out.csv").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.open ? ", open" : ", closed")
                     + (c.mode == orva::csvWrite ? ", write" : ", read"));
        TCSV csv;
        csv.setReadWrite(c.mode);
        // Two fields is the count that every case later checks is unchanged.
        csv.setFieldCount(2);
        csv.setFilename(c.mode == orva::csvWrite ? output : input);
        if (c.open)
            csv.setActive(true);

        ExpectHata([&] { c.action(csv); }, HataTuru::Bilesen, c.text);

        // A refused call leaves the state as it was: open or closed, mode, and field count.
        EXPECT_EQ(csv.Active(), c.open);
        EXPECT_EQ(csv.ReadWrite(), c.mode);
        EXPECT_EQ(csv.FieldCount(), 2);
        if (c.open && c.mode == orva::csvRead) {
            // An open reader is still on its first line after the refusal, and Next goes on from
            // there.
            EXPECT_EQ(AllFields(csv), (std::vector<std::string>{"p", "q"}));
            csv.Next(); // still reading the same file, where it was
            EXPECT_EQ(AllFields(csv), (std::vector<std::string>{"r", "s"}));
        }
    }
}

TEST_F(CsvTest, NewInstanceIsAClosedReaderWithNoFieldsAndSettingsApplyWhileClosed)
{
    TCSV csv;
    EXPECT_FALSE(csv.Active());
    EXPECT_EQ(csv.ReadWrite(), orva::csvRead);
    EXPECT_EQ(csv.Filename(), "");
    // A new instance is a closed reader with no file name and no fields.
    EXPECT_EQ(csv.FieldCount(), 0);

    csv.setReadWrite(orva::csvWrite);
    csv.setFieldCount(0);
    csv.setFilename("no such dir/ x.csv");
    EXPECT_EQ(csv.ReadWrite(), orva::csvWrite);
    // The name is only looked at when the file is opened.
    EXPECT_EQ(csv.Filename(), "no such dir/ x.csv"); // stored unchanged, unchecked
}

// ---------------------------------------------------------- file failures

TEST_F(CsvTest, FailedOpenReportsTheFileLayerAndLeavesTheInstanceClosed)
{
    Write("plain.csv", "x\n");
    fs::create_directory(dir_ / "folder");
    struct Case {
        std::string name;
        orva::TReadWrite mode;
        const char* text;
    };
    std::vector<Case> cases = {
        {"missing.csv", orva::csvRead, "File not found"},
#ifdef _WIN32
        {"no dir/missing.csv", orva::csvWrite, "Path not found"}, // the system's own word there
#else
        {"no dir/missing.csv", orva::csvWrite, "File not found"},
#endif
        {"folder", orva::csvRead, "File access denied"},
        {"folder", orva::csvWrite, "File access denied"},
        // Cut at its NUL the name would open plain.csv.
        {std::string("plain.csv\0.bak", 14), orva::csvRead, "File not found"},
    };
#ifndef _WIN32
    // A regular file used as a folder gives "Path not found", not "File not found".
    cases.push_back({"plain.csv/x.csv", orva::csvRead, "Path not found"});
    // Not a regular file: refused at once, never waited on.
    if (::mkfifo((dir_ / "fifo").c_str(), 0600) == 0) {
        cases.push_back({"fifo", orva::csvRead, "File access denied"});
        cases.push_back({"fifo", orva::csvWrite, "File access denied"}); // no reader
    }
    for (const char* device : {"/dev/null", "/dev/zero", "/dev/tty"})
        if (fs::exists(device))
            cases.push_back({device, orva::csvRead, "File access denied"});
    // bind creates a socket file at the path. The path must fit in sun_path with room left for its
    // ending zero, which the zeroed address already holds.
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = (dir_ / "socket").string();
    if (sock >= 0 && socketPath.size() < sizeof address.sun_path) {
        socketPath.copy(address.sun_path, socketPath.size());
        if (::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            cases.push_back({"socket", orva::csvRead, "File access denied"});
    }
#else
    // Devices and pipes: refused at once, never waited on. A pipe whose one
    // instance is taken is refused as well.
    for (const char* device : {"\\\\.\\NUL", "NUL"})
        cases.push_back({device, orva::csvRead, "File access denied"});
    const std::string pipe = "\\\\.\\pipe\\" + dir_.filename().string();
    // A pipe named after the temporary folder, with at most one instance.
    const HANDLE server =
        ::CreateNamedPipeA(pipe.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    cases.push_back({pipe, orva::csvRead, "File access denied"});
    cases.push_back({pipe, orva::csvRead, "File access denied"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCSV csv;
        csv.setReadWrite(c.mode);
        // Device paths and NUL are used as they stand; every other name is taken inside the test
        // folder.
        const bool asGiven = c.name.starts_with("/") || c.name.starts_with("\\\\") || c.name == "NUL";
        csv.setFilename(asGiven ? c.name : (dir_ / c.name).string());
        ExpectHata([&] { csv.setActive(true); }, HataTuru::GirdiCikti, c.text);
        EXPECT_FALSE(csv.Active());
        // After a failed open the instance is closed, so Next gives the closed-file refusal.
        ExpectHata([&] { csv.Next(); }, HataTuru::Bilesen, "Next on Closed File");
    }
#ifdef _WIN32
    ::CloseHandle(server);
#else
    // Only the descriptor is closed here; the socket file stays in the temporary folder.
    if (sock >= 0)
        ::close(sock);
#endif
}

TEST_F(CsvTest, OpenSucceedsOnceAMissingFileIsThere)
{
    TCSV csv;
    csv.setFilename((dir_ / "late.csv").string());
    // A missing file does not stick: once it is written, the same instance opens it.
    ExpectHata([&] { csv.setActive(true); }, HataTuru::GirdiCikti, "File not found");
    Write("late.csv", "1;2\n");
    csv.setActive(true);
    EXPECT_EQ(AllFields(csv), (std::vector<std::string>{"1", "2"}));
}

TEST_F(CsvTest, FirstReopensTheFileAndKeepsTheInstanceOpenWhenThatFails)
{
    TCSV csv;
    OpenOn(csv, "old;1\nold;2\n");
    const fs::path file = dir_ / "t.csv";

    // With the file gone, First fails but the instance stays active.
    fs::remove(file);
    ExpectHata([&] { csv.First(); }, HataTuru::GirdiCikti, "File not found");
    EXPECT_TRUE(csv.Active());
    // No file behind the instance: reading fails cleanly instead of crashing.
    EXPECT_THROW(csv.Next(), Hata);
    EXPECT_TRUE(csv.Active());

    // A directory or a FIFO in its place is refused at once.
    fs::create_directory(file);
    ExpectHata([&] { csv.First(); }, HataTuru::GirdiCikti, "File access denied");
    EXPECT_TRUE(csv.Active());
    fs::remove(file);
#ifndef _WIN32
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    ExpectHata([&] { csv.First(); }, HataTuru::GirdiCikti, "File access denied");
    EXPECT_TRUE(csv.Active());
    fs::remove(file);
#endif

    // The path bound at open is the same t.csv, so First picks up the new content written there.
    Write("t.csv", "new;1\nnew;2\n");
    csv.First();
    EXPECT_EQ(AllFields(csv), (std::vector<std::string>{"new", "1"}));
    csv.Next();
    EXPECT_EQ(AllFields(csv), (std::vector<std::string>{"new", "2"}));
    csv.setActive(false);
    EXPECT_FALSE(csv.Active());
}

TEST_F(CsvTest, FirstReadsTheFileBoundAtOpenNotARenamedOne)
{
    const std::string a = Write("a.csv", "a\n");
    const std::string b = Write("b.csv", "b\n");
    TCSV csv;
    csv.setFilename(a);
    csv.setActive(true);
    // Changing the name of an open reader changes Filename() at once, but First still reopens
    // a.csv.
    csv.setFilename(b);
    EXPECT_EQ(csv.Filename(), b);
    csv.Next();
    csv.First();
    EXPECT_EQ(csv.Fields(0), "a");
    csv.setActive(false);
    // Only a close followed by a new open uses b.csv.
    csv.setActive(true);
    EXPECT_EQ(csv.Fields(0), "b");
}

#ifdef __linux__
TEST_F(CsvTest, WriteFailureAtCloseIsReportedAfterClosing)
{
    // Opening /dev/full works, but every write to it fails for lack of space.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    TCSV csv;
    csv.setReadWrite(orva::csvWrite);
    csv.setFieldCount(1);
    csv.setFilename("/dev/full");
    // The open is made in dir_, so dir_ is the directory that the close must restore.
    fs::current_path(dir_);
    csv.setActive(true);
    csv.Next(); // buffered: the disk is only hit when the file is closed
    fs::current_path(start_);
    // The write error surfaces only at close. The instance is closed anyway, and the directory is
    // put back before the error is thrown.
    ExpectHata([&] { csv.setActive(false); }, HataTuru::GirdiCikti, "Disk full");
    EXPECT_FALSE(csv.Active());
    EXPECT_EQ(fs::current_path(), dir_);
}
#endif

// ------------------------------------------------------ open/close and cwd

TEST_F(CsvTest, CloseRestoresTheWorkingDirectoryOfTheLastOpen)
{
    fs::create_directory(dir_ / "A");
    fs::create_directory(dir_ / "B");
    fs::create_directory(dir_ / "C");
    TCSV csv;
    csv.setFilename(Write("t.csv", "x\n"));

    // The directory current at open, A, is the one a close returns to, not B where the close is
    // called.
    fs::current_path(dir_ / "A");
    csv.setActive(true);
    fs::current_path(dir_ / "B");
    csv.setActive(false);
    EXPECT_EQ(fs::current_path(), dir_ / "A");

    // A second close does nothing, the directory included.
    fs::current_path(dir_ / "C");
    csv.setActive(false);
    EXPECT_FALSE(csv.Active());
    EXPECT_EQ(fs::current_path(), dir_ / "C");

    // Each successful open records the directory current at that moment.
    csv.setActive(true); // now opened in C
    fs::current_path(dir_ / "B");
    csv.setActive(false);
    EXPECT_EQ(fs::current_path(), dir_ / "C");
}

TEST_F(CsvTest, DestructionClosesTheFileAndRestoresTheDirectory)
{
    const std::string out = (dir_ / "w.csv").string();
    fs::current_path(dir_);
    {
        TCSV csv;
        csv.setReadWrite(orva::csvWrite);
        csv.setFieldCount(1);
        csv.setFilename(out);
        csv.setActive(true);
        csv.Next();
        // The directory is moved away so the destructor has to put dir_ back.
        fs::current_path(start_);
    }
    EXPECT_EQ(fs::current_path(), dir_);
    // One field gives one separator then CR LF, which shows the destructor wrote the buffered
    // record.
    EXPECT_EQ(Read(out), ";\r\n"); // flushed by the close
}

TEST_F(CsvTest, ReaderCanBeOpenedAgainAfterClosing)
{
    TCSV csv;
    OpenOn(csv, "1\n2\n");
    csv.Next();
    csv.setActive(false);
    // Opening again starts at the first line, not where the reader was before the close.
    csv.setActive(true);
    EXPECT_EQ(csv.Fields(0), "1");
}

// ------------------------------------------------------------- write mode

TEST_F(CsvTest, WriteModeWritesOneEmptyRecordPerNext)
{
    struct Case {
        std::int32_t fieldCount;
        int nexts;
        std::string bytes;
    };
    const Case cases[] = {
        {2, 2, ";;\r\n;;\r\n"},
        {0, 3, "\r\n\r\n\r\n"},
        {5, 1, ";;;;;\r\n"},
        {3, 0, ""}, // closing writes nothing
    };
    // The writer opens an existing file and cuts it, so with no Next the file ends up empty. All
    // the cases reuse this one file.
    const std::string out = Write("w.csv", "old content that must go\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        TCSV csv;
        csv.setReadWrite(orva::csvWrite);
        csv.setFieldCount(c.fieldCount);
        csv.setFilename(out);
        csv.setActive(true);
        for (int k = 0; k < c.nexts; ++k)
            csv.Next();
        EXPECT_EQ(csv.FieldCount(), c.fieldCount);
        csv.setActive(false);
        EXPECT_EQ(Read(out), c.bytes);
    }
}

TEST_F(CsvTest, WrittenFileReadsBackAsEmptyFields)
{
    const std::string out = (dir_ / "new.csv").string();
    TCSV csv;
    csv.setReadWrite(orva::csvWrite);
    csv.setFieldCount(2);
    csv.setFilename(out);
    csv.setActive(true);
    csv.Next();
    csv.setActive(false);

    csv.setReadWrite(orva::csvRead);
    csv.setActive(true);
    // The two separators written read back as three empty fields, one more than the count the
    // writer had.
    EXPECT_EQ(AllFields(csv), (std::vector<std::string>{"", "", ""}));
    csv.Next();
    EXPECT_EQ(csv.Fields(0), kEof);
}

TEST_F(CsvTest, HugeFieldCountWritesOnlyWhatTheBufferHolds)
{
    const std::string out = (dir_ / "big.csv").string();
    TCSV csv;
    csv.setReadWrite(orva::csvWrite);
    // The count is stored as given, but a record can hold only as many separators as the
    // 16383-character buffer.
    csv.setFieldCount(INT32_MAX);
    csv.setFilename(out);
    csv.setActive(true);
    csv.Next();
    csv.setActive(false);
    EXPECT_EQ(csv.FieldCount(), INT32_MAX);
    // Exactly 16383 separators are written before CR LF, though FieldCount still reports
    // INT32_MAX.
    EXPECT_EQ(Read(out), std::string(16383, ';') + "\r\n");
}

} // namespace
