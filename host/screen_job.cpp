// The screen job: a screen export called with Modal, as the host's menu calls it.
#include "host/screen_job.h"

#include "host/jobs.h"
#include "host/named_entries.h"
#include "host/plugin.h"
#include "platform/ui/exceptions_handled.h"

namespace host {

namespace {

struct Screen {
    const char* name;
    const char* exportName;
};
constexpr Screen kScreens[] = {
    {"cheques", "ex_impressao_cheque_ferlane"},
    {"creditos", "Ex_F_Identificacao_Credito"},
};

} // namespace

std::vector<std::string> ScreenNames() { return EntryNames(kScreens); }

int ScreenJob(const JobContext& context) {
    if (context.line.args.size() != 1) throw rtl::Exception("screen: give the screen's name (screen NAME)");
    const Screen& screen = FindByName(kScreens, context.line.args[0], "screen", "screen");
    return WithPlugin(context, [&](const Plugin& plugin, db::TDatabase&) {
        // The screen shows its errors to the person and goes on; a refusal is a message and a silent abort.
        const uint64_t errors = ui::ExceptionsHandled();
        plugin.Library().Procedure<void (*)(void*, bool)>(screen.exportName)(nullptr, true);
        context.out << "screen closed: " << screen.name << "\n";
        return ui::ExceptionsHandled() == errors ? 0 : 2;
    });
}

} // namespace host
