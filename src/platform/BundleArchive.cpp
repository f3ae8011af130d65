/*
 * Reads zips held in memory and builds new ones, reporting failures as error results. OpenFile
 * loads a file and hands over to OpenBytes, which opens the zip and lists its names once; Read
 * then fetches an entry through the open handle, and ReadAll runs Read over that list. The handle
 * reads from the buffer in data_, so the buffer has to outlive it. BundleWriter gathers entries
 * and makes a zip of them when ToBytes is called, and WriteFile saves that result.
 */
#include "platform/BundleArchive.h"

#include <zip.h>

#include <fstream>

#include "platform/FileRead.h"

namespace platform {
namespace {

// Copies the message before zip_error_fini, which may free the text behind the pointer. The error
// is finished afterwards, so callers must not finish it again.
std::string ZipErrorText(zip_error_t* error) {
    std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    return text;
}

}  // namespace

Result<BundleArchive> BundleArchive::OpenFile(const std::filesystem::path& file) {
    // A bundle is one screen's assets; anything past this is not one of ours.
    constexpr uint64_t kMaxBundleBytes = uint64_t{1} << 30;
    auto data = ReadFileBytes(file, kMaxBundleBytes);
    if (!data) return Fail("bundle: " + data.error());
    return OpenBytes(std::move(*data));
}

Result<BundleArchive> BundleArchive::OpenBytes(Bytes bytes) {
    BundleArchive a;
    a.data_ = std::make_unique<Bytes>(std::move(bytes));
    if (a.data_->empty()) return Fail("bundle: empty archive");
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer; data_ stays its owner.
    zip_source_t* source = zip_source_buffer_create(a.data_->data(), a.data_->size(), 0, &error);
    if (source == nullptr) return Fail("bundle: " + ZipErrorText(&error));
    // On success the archive takes over the source, and zip_discard later releases both. On
    // failure the source is still ours and has to be freed here.
    a.archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (a.archive_ == nullptr) {
        zip_source_free(source);
        return Fail("bundle: not a readable zip archive: " + ZipErrorText(&error));
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(a.archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(a.archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (name == nullptr) continue;
        std::string n(name);
        // Folder entries end in a slash: "icons/" is skipped while "icons/a.png" is kept.
        if (!n.empty() && n.back() == '/') continue;
        a.names_.push_back(std::move(n));
    }
    return a;
}

BundleArchive::BundleArchive(BundleArchive&& other) noexcept
    : data_(std::move(other.data_)), archive_(other.archive_), names_(std::move(other.names_)) {
    // Leaves a single owner of the handle; otherwise both destructors would discard it.
    other.archive_ = nullptr;
}

BundleArchive& BundleArchive::operator=(BundleArchive&& other) noexcept {
    if (this != &other) {
        // The old handle goes first, while the buffer it reads from still exists; the next line
        // frees that buffer.
        if (archive_ != nullptr) zip_discard(archive_);
        data_ = std::move(other.data_);
        archive_ = other.archive_;
        names_ = std::move(other.names_);
        other.archive_ = nullptr;
    }
    return *this;
}

BundleArchive::~BundleArchive() {
    // Closes without writing anything back. The members are destroyed after this body, so the
    // buffer is still there.
    if (archive_ != nullptr) zip_discard(archive_);
}

bool BundleArchive::Contains(std::string_view name) const {
    for (const auto& n : names_)
        if (n == name) return true;
    return false;
}

Result<Bytes> BundleArchive::Read(std::string_view name) const {
    if (archive_ == nullptr) return Fail("bundle: archive is closed");
    // libzip wants a NUL-terminated name, which a string_view does not promise.
    const std::string key(name);
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(archive_, key.c_str(), 0, &st) != 0)
        return Fail("bundle: no asset named \"" + key + "\"");
    // Checked before the allocation below, so the size recorded in the zip cannot ask for more
    // than kMaxEntryBytes.
    if ((st.valid & ZIP_STAT_SIZE) == 0 || st.size > kMaxEntryBytes)
        return Fail("bundle: asset \"" + key + "\" is too large");
    zip_file_t* file = zip_fopen(archive_, key.c_str(), 0);
    if (file == nullptr)
        return Fail("bundle: cannot open \"" + key + "\": " + zip_strerror(archive_));
    Bytes out(static_cast<size_t>(st.size));
    zip_int64_t total = 0;
    std::string failure;
    while (total < static_cast<zip_int64_t>(out.size())) {
        // A read may deliver less than asked for, so the next one continues at total.
        const zip_int64_t n =
            zip_fread(file, out.data() + total, out.size() - static_cast<size_t>(total));
        if (n < 0) {
            failure = zip_file_strerror(file);
            break;
        }
        if (n == 0) {
            failure = "entry shorter than its recorded size";
            break;
        }
        total += n;
    }
    // One more read lets libzip verify the CRC at the end of the entry.
    if (failure.empty()) {
        uint8_t extra = 0;
        // Zero means the entry ends here as recorded; a further byte or a read error marks it as
        // damaged.
        if (zip_fread(file, &extra, 1) != 0) failure = zip_file_strerror(file);
    }
    zip_fclose(file);
    if (!failure.empty()) return Fail("bundle: asset \"" + key + "\" is damaged: " + failure);
    return out;
}

Result<std::map<std::string, Bytes>> BundleArchive::ReadAll() const {
    std::map<std::string, Bytes> all;
    for (const auto& name : names_) {
        auto data = Read(name);
        // The first failure ends the run and drops what was read so far.
        if (!data) return Error{data.error()};
        all.emplace(name, std::move(*data));
    }
    return all;
}

// Nothing is checked here; a bad entry shows up as an error from ToBytes. When a name is added
// twice, the later data replaces the earlier in the zip.
void BundleWriter::Add(std::string name, Bytes data) {
    entries_.emplace_back(std::move(name), std::move(data));
}

Result<Bytes> BundleWriter::ToBytes() const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (buffer == nullptr) return Fail("bundle writer: " + ZipErrorText(&error));
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        zip_source_free(buffer);
        return Fail("bundle writer: " + ZipErrorText(&error));
    }
    zip_error_fini(&error);
    // Without this extra reference zip_close would release the buffer along with the archive. From
    // here on, each way out has to free it once.
    zip_source_keep(buffer);  // read the finished archive back after zip_close
    for (const auto& [name, data] : entries_) {
        // Entry data is not copied: libzip reads it during zip_close, so entries_ must stay
        // unchanged until then.
        zip_source_t* s = zip_source_buffer(archive, data.data(), data.size(), 0);
        if (s == nullptr ||
            zip_file_add(archive, name.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // A source that was not added still belongs to us; an added one belongs to the
            // archive.
            if (s != nullptr) zip_source_free(s);
            std::string text = zip_strerror(archive);
            zip_discard(archive);
            zip_source_free(buffer);
            return Fail("bundle writer: cannot add " + name + ": " + text);
        }
    }
    if (zip_close(archive) != 0) {
        // A failed close leaves the archive open, so it is discarded, after copying the message
        // that it owns.
        std::string text = zip_strerror(archive);
        zip_discard(archive);
        zip_source_free(buffer);
        return Fail("bundle writer: " + text);
    }
    Bytes out;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        if (size > 0) {
            out.resize(static_cast<size_t>(size));
            // A short read empties the result, which the check after the cleanup reports as a
            // failure.
            if (zip_source_read(buffer, out.data(), out.size()) != size) out.clear();
        }
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    if (out.empty()) return Fail("bundle writer: cannot read back the archive");
    return out;
}

Status BundleWriter::WriteFile(const std::filesystem::path& file) const {
    // The zip is complete before the file is opened, so a failed build does not truncate an
    // existing file.
    auto bytes = ToBytes();
    if (!bytes) return Error{bytes.error()};
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes->data()),
              static_cast<std::streamsize>(bytes->size()));
    if (!out) return Fail("bundle writer: cannot write " + file.string());
    return Ok();
}

}  // namespace platform
