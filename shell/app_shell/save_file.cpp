// The shell save file: one AMF 3 value, read whole and written back whole. The shell never sets a
// key of its own, so whatever a file brings goes back unchanged.
#include "runtime/files/save_file.h"

#include "shell/app_shell/app_shell.h"

namespace wm::shell {

void AppShell::qzallgamesstoreData() {
    rt::files::SaveFile file(platform_.files, kSaveFileName);
    if (auto written = file.write(sharedobj1); !written.message.empty())
        log(written.message);  // play goes on without the file; a file moved aside is told
}

void AppShell::fun() {
    rt::files::SaveFile file(platform_.files, kSaveFileName);
    rt::files::ReadResult read = file.read();
    if (read.ok()) {
        sharedobj1 = std::move(read.value);
        return;
    }
    if (read.status != rt::files::ReadStatus::Missing) log(read.message);
    // A file it could not move aside is kept as it is: nothing is written over it.
    if (read.status != rt::files::ReadStatus::Unreadable) qzallgamesstoreData();
}

}  // namespace wm::shell
