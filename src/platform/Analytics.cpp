/*
 * Both accessors return the same in-memory object, so reports made through either land together.
 */
#include "platform/Analytics.h"

#include "platform/RunState.h"

namespace vosk {
namespace {

RunState<LocalAnalytics> g_local;

}  // namespace

Analytics& Analytics::Current() { return *g_local; }

LocalAnalytics& LocalAnalytics::Instance() { return *g_local; }

}  // namespace vosk
