#include "platform/host/PageHost.h"

#include <utility>

#include "core/LogDebug.h"
#include "platform/bridge/HostAnswer.h"

namespace gb {

PageHost::PageHost(Send send, engine::Scheduler& scheduler)
    : send_(std::move(send)), scheduler_(scheduler) {
  engine::web::SetHostAnswerReceiver([this](engine::web::HostMessage answer) {
    // A host may answer from inside its own method, that is inside Call: the bridge must not see
    // the answer before its call has returned.
    scheduler_.NextAdvance(this,
                           [answer = HostAnswer{std::move(answer.method), std::move(answer.args)}] {
                             DeliverHostAnswer(answer);
                           });
  });
}

PageHost::~PageHost() {
  engine::web::SetHostAnswerReceiver(nullptr);
  scheduler_.CancelOwner(this);
}

void PageHost::Call(std::string_view method, std::vector<std::string> args) {
  LogDebug::Log(LogDebug::Tagged("PageHost", std::string(method)));
  send_({std::string(method), std::move(args)});
}

}  // namespace gb
