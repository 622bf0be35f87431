#include "engine/Csv.h"

#include "engine/DosyaKimligi.h"
#include "engine/Hata.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace orva {

namespace {

[[noreturn]] void BilesenHatasi(const char* metin) { throw Hata(HataTuru::Bilesen, metin); }

// Words the errors of the file layer the way the user has always read them;
// anything without a text of its own shows as its number.
[[noreturn]] void DosyaHatasi(int err)
{
    if (err == 0)
        err = EIO; // the C library failed without saying why
    const char* metin = nullptr;
    switch (err) {
    case ENOENT: metin = "File not found"; break;
    case ENOTDIR: metin = "Path not found"; break;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENXIO: // a FIFO without a reader, opened for writing
        metin = "File access denied";
        break;
    case EMFILE: metin = "Too many open files"; break;
    case ENOSPC: metin = "Disk full"; break;
    default: break;
    }
    if (metin != nullptr)
        throw Hata(HataTuru::GirdiCikti, metin);
    throw Hata(HataTuru::GirdiCikti, "I/O error " + std::to_string(err));
}

// Only reachable when First could not reopen the file: the instance is still
// open but has no file behind it until the next successful First.
[[noreturn]] void DosyaAcikDegilHatasi() { throw Hata(HataTuru::GirdiCikti, "I/O error 103"); }

[[noreturn]] void SatirUzunHatasi() { throw Hata(HataTuru::GirdiCikti, "Line too long"); }

} // namespace

TCSV::~TCSV()
{
    try {
        Close();
    } catch (...) {
        // A destructor cannot report; Close has released everything already.
    }
}

void TCSV::setActive(bool value)
{
    if (value)
        Open();
    else
        Close();
}

void TCSV::setReadWrite(TReadWrite mode)
{
    if (active_)
        BilesenHatasi("File mode changed while active");
    mode_ = mode;
}

void TCSV::setFieldCount(std::int32_t n)
{
    if (active_)
        BilesenHatasi("Fieldcount changed while active");
    if (n < 0)
        BilesenHatasi("Fieldcount out of range");
    fieldCount_ = n;
    // No line can have more separators than the buffer has characters, so
    // entries past that would never be read; capping keeps a huge count from
    // allocating gigabytes.
    fieldStarts_.assign(std::min<std::size_t>(static_cast<std::size_t>(n), kMaxLineLength), 0);
}

void TCSV::Open()
{
    if (active_)
        BilesenHatasi("File already open");
    if (filename_.empty())
        BilesenHatasi("Empty filename");

    boundName_ = filename_;
    // File dialogs and the like may move the working directory while the file
    // is open; closing puts this one back.
    std::error_code ec;
    savedDirectory_ = std::filesystem::current_path(ec);
    if (ec)
        savedDirectory_.clear();

    std::FILE* f = OpenFile(mode_ == csvWrite);
    file_ = f;

    if (mode_ == csvWrite) {
        blockPos_ = blockLen_ = 0;
        SetUpEmptyRecord();
    } else {
        AttachReader(f);
        try {
            ReadLine();
        } catch (...) {
            // The open as a whole failed, so the instance stays closed and
            // must not keep the file.
            std::fclose(file_);
            file_ = nullptr;
            throw;
        }
    }
    active_ = true; // only now: every failure above leaves the instance closed
}

// Opening by name must not block: a FIFO in place of the file would wait
// for a writer for ever. The seam opens without blocking and gives a reader
// only a regular file; a writer may also have a device (such as /dev/null) or
// a FIFO with a reader.
std::FILE* TCSV::OpenFile(bool write) const
{
    int err = 0;
    if (std::FILE* f = DosyaAc(boundName_, write, err))
        return f;
    DosyaHatasi(err); // what is not a regular file comes as "File access denied"
}

void TCSV::Close()
{
    if (!active_)
        return;
    active_ = false;
    int err = 0;
    if (std::FILE* f = std::exchange(file_, nullptr)) {
        errno = 0;
        if (std::fclose(f) != 0) // the stream is gone even when this fails
            err = errno != 0 ? errno : EIO;
    }
    if (!savedDirectory_.empty()) {
        std::error_code ignored;
        std::filesystem::current_path(savedDirectory_, ignored);
    }
    if (err != 0)
        DosyaHatasi(err);
}

void TCSV::First()
{
    // The mode is tested first: a closed writer reports the mode.
    if (mode_ == csvWrite)
        BilesenHatasi("First on output file");
    if (!active_)
        BilesenHatasi("First on closed file");

    // Reopening by name, rather than rewinding, lets a file that was replaced
    // or deleted since the open be seen. A failure here leaves the instance
    // open, so a later First can try again.
    if (std::FILE* f = std::exchange(file_, nullptr)) {
        errno = 0;
        if (std::fclose(f) != 0)
            DosyaHatasi(errno);
    }
    file_ = OpenFile(false);
    AttachReader(file_);
    ReadLine();
}

void TCSV::Next()
{
    if (!active_)
        BilesenHatasi("Next on Closed File");
    if (mode_ == csvRead) {
        ReadLine();
        return;
    }

    if (file_ == nullptr)
        DosyaAcikDegilHatasi();
    const auto end = std::find(buffer_.begin(), buffer_.end(), '\0');
    const auto length = static_cast<std::size_t>(end - buffer_.begin());
    errno = 0;
    if (std::fwrite(buffer_.data(), 1, length, file_) != length || std::fwrite("\r\n", 1, 2, file_) != 2)
        DosyaHatasi(errno);
    SetUpEmptyRecord();
}

std::string TCSV::Fields(int i) const
{
    if (!active_)
        BilesenHatasi("Field read on closed file");
    if (mode_ == csvWrite)
        BilesenHatasi("Read of Fields[] in write mode");

    // A negative index has no field, just like one past the last field.
    if (i < 0 || i >= fieldCount_)
        return {};
    // Field i runs from its start to the separator of field i + 1 (now a
    // NUL) or, for the last field, to the end of the line.
    const auto k = static_cast<std::size_t>(i);
    std::size_t start = 0;
    if (k > 0) {
        if (k - 1 >= fieldStarts_.size())
            return {};
        start = static_cast<std::size_t>(fieldStarts_[k - 1]);
    }
    std::size_t end = lineLength_;
    if (i + 1 < fieldCount_ && k < fieldStarts_.size())
        end = static_cast<std::size_t>(fieldStarts_[k]) - 1;
    end = std::min(end, lineLength_);
    if (start >= end)
        return {};
    return std::string(buffer_.data() + start, buffer_.data() + end);
}

void TCSV::ReadLine()
{
    if (file_ == nullptr)
        DosyaAcikDegilHatasi();

    errno = 0;
    int c = ReadChar();
    if (c == EOF && !std::ferror(file_)) {
        // Past the end every line is the end-of-file mark alone: callers bound
        // their loops by a row count and have no end-of-file test.
        buffer_[0] = kEofMark;
        EndLine(1);
        return;
    }

    // Every CR is dropped: one before LF belongs to the line end, any other
    // is not part of the text either. The tail of an overlong line is skipped,
    // unless a limit refuses the line.
    std::size_t n = 0;
    std::size_t bytes = 0;
    while (c != EOF && c != '\n') {
        if (lineLimit_ != 0 && ++bytes > lineLimit_) {
            EndLine(n);
            SatirUzunHatasi(); // the instance stays open, inside the line
        }
        if (c != '\r' && n < kMaxLineLength)
            buffer_[n++] = static_cast<char>(c);
        c = ReadChar();
    }
    EndLine(n);
    if (c == EOF && std::ferror(file_))
        DosyaHatasi(errno); // the instance stays open with what was read
}

// The line read so far becomes the current one, split, so that the fields
// always describe what the buffer holds, also after a failed read.
void TCSV::EndLine(std::size_t n)
{
    buffer_[n] = '\0';
    lineLength_ = n;
    Split();
}

void TCSV::AttachReader(std::FILE* f)
{
    std::setvbuf(f, nullptr, _IONBF, 0);
    blockPos_ = blockLen_ = 0;
}

int TCSV::ReadChar()
{
    if (blockPos_ == blockLen_) {
        blockPos_ = 0;
        blockLen_ = std::fread(block_.data(), 1, block_.size(), file_);
        if (blockLen_ == 0)
            return EOF;
    }
    return static_cast<unsigned char>(block_[blockPos_++]);
}

void TCSV::Split()
{
    std::size_t k = 0;
    for (std::size_t p = 0; p < lineLength_; ++p) {
        if (buffer_[p] != ';')
            continue;
        buffer_[p] = '\0';
        const int start = static_cast<int>(p + 1);
        if (k < fieldStarts_.size())
            fieldStarts_[k] = start;
        else
            fieldStarts_.push_back(start);
        ++k;
    }
    fieldCount_ = static_cast<std::int32_t>(k + 1);
}

void TCSV::SetUpEmptyRecord()
{
    // A record longer than the buffer cannot be held; a field count above
    // that writes as many separators as fit.
    const std::size_t m = std::min<std::size_t>(static_cast<std::size_t>(fieldCount_), kMaxLineLength);
    for (std::size_t k = 0; k < m; ++k) {
        buffer_[k] = ';';
        const int start = static_cast<int>(k + 1);
        if (k < fieldStarts_.size())
            fieldStarts_[k] = start;
        else
            fieldStarts_.push_back(start);
    }
    buffer_[m] = '\0';
}

} // namespace orva
