// The cheque numbers of one account as the cheque screen read them with its list, kept with those this session's
// passes gave since, so that a pass can tell the numbers another session gave meanwhile.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace document_printing {

// A numbered cheque movement as it now stands.
struct NumberedCheque {
    int64_t movimento = 0;
    std::string documento, nominal;
    double valor = 0;
};

class ChequeNumbersSeen {
public:
    // Reads the account's numbered cheque movements as they now stand, forgetting those of before.
    void Read(int sequencialContaCorrente);
    // The account read last; 0 before the first reading.
    int Account() const { return account_; }
    // This session's pass gave the movement the number.
    void Given(int64_t movimento, const std::string& documento);
    // The account's cheques that now hold one of the numbers, in the numbers' order, but for those that held it
    // when read or were given it by this session.
    std::vector<NumberedCheque> GivenElsewhere(const std::vector<std::string>& numeros) const;

private:
    int account_ = 0;
    std::map<int64_t, std::string> seen_; // movement -> number
};

} // namespace document_printing
