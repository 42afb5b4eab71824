/*
 * Turns the exception being handled into a log line and a count. ReportFault must be called from
 * within a catch block, as Guarded does.
 */
#include "engine/core/fault.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {

int faultCount = 0;

std::string CurrentExceptionText() {
    try {
        // Rethrows to recover the type; with no exception being handled, this would call
        // std::terminate.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void ReportFault(const Object* where) {
    ++faultCount;
    const std::string text = CurrentExceptionText();
    Log::Write(LogLevel::Fault, where ? fmt::format("{}: {}", where->LogName(), text) : text);
}

int FaultCount() { return faultCount; }

}  // namespace engine
