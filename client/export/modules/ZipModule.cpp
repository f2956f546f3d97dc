// The archive module: ZIP archives written and read with libzip. Built as a shared module of its
// own (see ZipEngine.h); nothing of the program is linked in.
#include "platform/ZipEngine.h"

#include <zip.h>

namespace {

using zipengine::ReadStatus;

bool Write(const char *file, const std::vector<zipengine::Part> &parts, std::string &reason) {
    int openError = 0;
    zip_t *archive = zip_open(file, ZIP_CREATE | ZIP_TRUNCATE, &openError);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, openError);
        reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        return false;
    }
    // The parts' bytes stay with the caller until the archive is closed.
    for (const zipengine::Part &part : parts) {
        zip_source_t *source = zip_source_buffer(archive, part.data, part.size, 0);
        if (!source || zip_file_add(archive, part.name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            reason = zip_strerror(archive);
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) != 0) {
        reason = zip_strerror(archive);
        zip_discard(archive);
        return false;
    }
    return true;
}

void *Open(const char *file) {
    int error = 0;
    return zip_open(file, ZIP_RDONLY, &error);
}

ReadStatus Read(void *opened, const char *name, unsigned long long mostBytes,
                char *(*buffer)(void *context, size_t size), void *context) {
    auto *archive = static_cast<zip_t *>(opened);
    const zip_int64_t index = zip_name_locate(archive, name, 0);
    if (index < 0)
        return ReadStatus::Missing;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE) || stat.size > mostBytes)
        return ReadStatus::Failed;
    char *data = buffer(context, size_t(stat.size));
    zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(index), 0);
    if (file == nullptr)
        return ReadStatus::Failed;
    zip_uint64_t filled = 0;
    zip_int64_t count = 0;
    while (filled < stat.size && (count = zip_fread(file, data + filled, stat.size - filled)) > 0)
        filled += zip_uint64_t(count);
    // Reading on to the end also has libzip check the entry's checksum.
    char extra;
    const bool complete = count >= 0 && filled == stat.size && zip_fread(file, &extra, 1) == 0;
    zip_fclose(file);
    return complete ? ReadStatus::Read : ReadStatus::Failed;
}

void Close(void *archive) {
    zip_discard(static_cast<zip_t *>(archive));
}

constexpr zipengine::Functions Functions{Write, Open, Read, Close};

} // namespace

extern "C" __attribute__((visibility("default"))) const zipengine::Functions *
zenobit_zip_functions(int version) {
    return version == zipengine::Module.version ? &Functions : nullptr;
}
