/*
 * Turns package text into a shared Package, or into an error that names the fault. The file entry
 * point only checks size and readability, then hands its bytes to the text entry point, where
 * parsing, field reading and whole-package checks follow in that order. Any stage stops the load
 * by throwing, and the catch clauses there turn the exception into a result with a null package.
 */
#include "runtime/package/loader.h"

#include <fstream>
#include <system_error>

#include "runtime/package/check_package.h"
#include "runtime/package/package_fault.h"
#include "runtime/package/read_package.h"
#include "runtime/package/json_doc.h"
#include "runtime/package/object_reader.h"

namespace wm::rt {

namespace {

PackageResult refused(std::string file, std::string message) {
    return {nullptr, PackageError{std::move(file), {}, {}, std::move(message)}};
}

// The limit is spelled out in words, so this text must change together with kMaxPackageBytes.
std::string sizeText(std::uintmax_t bytes) {
    return std::to_string(bytes) + " bytes; a package may be at most 64 MiB";
}

}  // namespace

// A fault with no symbol reads: package: field "root": is missing.
std::string PackageError::what() const {
    std::string out = file.empty() ? std::string("package") : file;
    out += ": ";
    if (!symbol.empty()) out += "symbol " + pkg::inQuotes(symbol);
    if (!field.empty()) out += (symbol.empty() ? "field " : ", field ") + pkg::inQuotes(field);
    if (!symbol.empty() || !field.empty()) out += ": ";
    return out + message;
}

PackageResult loadPackageText(std::string_view json, std::string fileNameForMessages) {
    if (json.size() > kMaxPackageBytes) return refused(fileNameForMessages, "is " + sizeText(json.size()));
    try {
        auto package = std::make_shared<Package>();
        pkg::SymbolOrder order;
        {
            // A key given twice anywhere refuses the package, before any other fault it has.
            const pkg::JsonDocument document(json);
            // The flag outlives a load, so a note met by an earlier one on this thread would
            // otherwise force a needless walk here.
            pkg::resetNotesSeen();
            try {
                *package = pkg::readPackage(document.root(), order);
            } catch (pkg::PackageFault&) {
                // If this finds no repeated key it returns, and the first fault is thrown on
                // unchanged.
                document.refuseDuplicateKeys();
                throw;
            } catch (pkg::DuplicateKeySeen&) {
                document.refuseDuplicateKeys();  // names it; the line below is a safety net
                pkg::fail("", "", "holds a key given twice in one object");
            }
            if (pkg::notesSeen()) document.refuseDuplicateKeys();
        }
        // These run after the document is gone; order points at symbols inside *package, so the
        // package must stay alive and its symbols unmoved.
        pkg::checkReferences(*package, order);
        pkg::checkInstanceNames(order);
        pkg::checkNesting(*package, order);
        package->file = fileNameForMessages;
        return {std::move(package), {}};
    } catch (pkg::PackageFault& fault) {
        // The stages below don't know the file name and leave it empty.
        fault.error.file = std::move(fileNameForMessages);
        return {nullptr, std::move(fault.error)};
    } catch (const std::bad_alloc&) {
        return refused(fileNameForMessages, "is too large to read into memory");
    } catch (const std::exception& e) {
        // Not expected: every fault has its own message above. Still refuse, never crash.
        return refused(fileNameForMessages, std::string("cannot be read: ") + e.what());
    }
}

PackageResult loadPackageFile(const std::filesystem::path& path) {
    const std::string file = path.string();
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return refused(file, "is a folder, not a package file");
    // This call sets ec afresh, so an error from the folder test above does not linger.
    auto size = std::filesystem::file_size(path, ec);
    if (ec) return refused(file, "cannot be read: " + ec.message());
    if (size > kMaxPackageBytes) return refused(file, "is " + sizeText(size));

    std::ifstream in(path, std::ios::binary);
    if (!in) return refused(file, "cannot be opened");
    // Read no more than the limit allows, even if the file grows meanwhile.
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Without this cut a short read would leave zero bytes at the end of the text.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return refused(file, "cannot be read");
    // With a size of 100 and a file grown to 120, the read stops at 100 and the peek finds one
    // more byte.
    if (in.peek() != std::char_traits<char>::eof())
        return refused(file, "changed while it was being read");
    return loadPackageText(text, file);
}

}  // namespace wm::rt
