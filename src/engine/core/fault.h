#pragma once

namespace engine {

class Object;

/// Logs the exception being handled, with the name of the object that it arose in (which may be null), and counts it.
void ReportFault(const Object* where);

/// The number of faults since the program started.
int FaultCount();

/// Runs a call into game code. An exception is reported as a fault and ends only this call.
template <class Call>
void Guarded(const Object* where, Call&& call) {
    try {
        call();
    } catch (...) {
        ReportFault(where);
    }
}

}  // namespace engine
