#pragma once
// TCSV: reads text files of semicolon-separated records, one record per line,
// keeping only the current line in memory. It can also write such files, one
// empty record per Next. Fields are handed out as text; interpreting them is
// the caller's business.
//
// Misuse (wrong state, bad argument) throws Hata with HataTuru::Bilesen; file
// failures throw Hata with HataTuru::GirdiCikti ("File not found", ...).
// The reader opens only regular files, and never blocks on opening: a FIFO,
// a device or a directory in place of the file is "File access denied".

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace orva {

enum TReadWrite : std::uint8_t { csvRead = 0, csvWrite = 1 };

class TCSV {
public:
    TCSV() = default;
    ~TCSV(); // closes the file if it is open; never throws
    TCSV(const TCSV&) = delete;
    TCSV& operator=(const TCSV&) = delete;

    // true opens the file named by Filename (read mode: and reads its first
    // line; write mode: creates or empties it); false closes it and puts back
    // the working directory of the time of opening. A failed open leaves the
    // instance closed.
    bool Active() const { return active_; }
    void setActive(bool value);

    // Stored as given, at any time; it counts from the next open.
    const std::string& Filename() const { return filename_; }
    void setFilename(std::string name) { filename_ = std::move(name); }

    TReadWrite ReadWrite() const { return mode_; }
    void setReadWrite(TReadWrite mode); // only while closed

    // In read mode the number of fields of the current line.
    std::int32_t FieldCount() const { return fieldCount_; }
    void setFieldCount(std::int32_t n); // only while closed, n >= 0

    // Read mode: reopens the file and reads its first line.
    void First();
    // Read mode: reads the next line. Past the end of the file every line is
    // the single end-of-file mark, character 26, without an error.
    // Write mode: writes the current record as one line, ending in CR LF.
    void Next();
    // Field i of the current line, counted from 0; the empty text when the
    // line has no such field (a negative index included). A NUL byte in the
    // file is part of its field, not the field's end.
    std::string Fields(int i) const;

    // Read mode. 0, the default: a line may be of any length; the first
    // kMaxLineLength characters are kept and the rest is skipped. n > 0: a
    // line of more than n bytes before its LF (every CR counted) is the file
    // error "Line too long", raised as soon as byte n + 1 is read, so that a
    // line costs at most n bytes of reading however long the file makes it.
    std::size_t lineLimit() const { return lineLimit_; }
    void setLineLimit(std::size_t n) { lineLimit_ = n; }

    static constexpr std::size_t kBufferSize = 16384;
    static constexpr std::size_t kMaxLineLength = kBufferSize - 1;
    static constexpr char kEofMark = 26;

private:
    void Open();
    std::FILE* OpenFile(bool write) const;
    void Close();    // throws only after the instance is fully closed
    void ReadLine(); // and splits it
    void EndLine(std::size_t n);
    int ReadChar();
    void AttachReader(std::FILE* f);
    void Split();
    void SetUpEmptyRecord();

    // The last byte is never anything but NUL, so every scan for the end of a
    // field stays inside the buffer whatever the file held.
    std::array<char, kBufferSize> buffer_{};
    // Characters of the current line in the buffer: the fields end at their
    // separators and at this, not at the first NUL.
    std::size_t lineLength_ = 0;
    std::size_t lineLimit_ = 0;
    bool active_ = false;
    std::FILE* file_ = nullptr;
    std::string boundName_; // the name the open used; First reopens this one
    std::string filename_;
    TReadWrite mode_ = csvRead;
    std::int32_t fieldCount_ = 0;
    // Entry k: where field k + 1 of the current line starts. Grows on reads,
    // never shrinks, so entries past the field count may be stale.
    std::vector<int> fieldStarts_;
    std::filesystem::path savedDirectory_;
    // The text-file layer's buffer: the stream itself is unbuffered, so a
    // block is one read from the system and a character costs no lock.
    std::array<char, 4096> block_{};
    std::size_t blockPos_ = 0;
    std::size_t blockLen_ = 0;
};

} // namespace orva
