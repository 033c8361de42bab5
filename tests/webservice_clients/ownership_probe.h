// Contracts and value objects that write to a log when they are destroyed, for the ownership tests.
#pragma once

#include "webservice_clients/runtime/contract.h"
#include "webservice_clients/runtime/remotable.h"

#include <string>
#include <vector>

namespace soap_test {

using Log = std::vector<std::string>;

// A contract that writes its name to the log when destroyed, noting whether the holder's element still
// referred to it then.
class Probe : public soap::Contract {
public:
    Probe(const soap::RemotableClass& cls, Log& log, std::string name)
        : soap::Contract(cls), log_(log), name_(std::move(name)) {}
    ~Probe() override {
        const bool stillHeld = holder_ && holder_->Held<soap::Contract>(element_) == this;
        log_.push_back(name_ + (stillHeld ? " (still held)" : ""));
    }
    void HeldBy(const soap::Contract& holder, std::string element) {
        holder_ = &holder;
        element_ = std::move(element);
    }

private:
    Log& log_;
    std::string name_;
    const soap::Contract* holder_ = nullptr;
    std::string element_;
};

class LoggedDecimal : public soap::TXSDecimal {
public:
    LoggedDecimal(Log& log, std::string name) : TXSDecimal("1"), log_(log), name_(std::move(name)) {}
    ~LoggedDecimal() override { log_.push_back(name_); }

private:
    Log& log_;
    std::string name_;
};

class LoggedDateTime : public soap::TXSDateTime {
public:
    LoggedDateTime(Log& log, std::string name)
        : TXSDateTime("2024-03-01T08:30:00"), log_(log), name_(std::move(name)) {}
    ~LoggedDateTime() override { log_.push_back(name_); }

private:
    Log& log_;
    std::string name_;
};

} // namespace soap_test
