/*
 * Sends each fault to the log and the trace and keeps a count that any thread may raise.
 */
#include "engine/core/faults.h"

#include <atomic>

#include "engine/core/log.h"
#include "engine/core/trace.h"

namespace mibbo::Faults {
namespace {

std::atomic<int> count = 0;

}  // namespace

void Report(std::string_view what) {
    ++count;
    Log::Error("[Fault] {}", what);
    Trace::Record("fault", what);
}

int Count() {
    return count;
}

void ResetCount() {
    count = 0;
}

void ReportCurrentException(std::string_view where) {
    try {
        // Throws the handled exception again to learn its type; with none in flight this would
        // terminate the process.
        throw;
    } catch (const std::exception& error) {
        Report(fmt::format("{}: {}", where, error.what()));
    } catch (...) {
        Report(fmt::format("{}: unknown exception", where));
    }
}

}  // namespace mibbo::Faults
