/*
 * Holds the one shell that connections and front end share; a report made before `present` is set
 * is dropped.
 */
#include "network/ConnectionReport.h"

#include "platform/RunState.h"

namespace vosk {
namespace {

RunState<ConnectionShell> shell;

}  // namespace

ConnectionShell& TheConnectionShell() { return *shell; }

void Report(const ConnectionReport& report) {
    if (const auto& present = shell->present) present(report);
}

}  // namespace vosk
