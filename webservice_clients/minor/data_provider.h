// The seven standard operations of a remote data-provider interface, which the postcode and destined-invoice
// services declare first, exchanging data packets, parameters and owner data as anyType values.
#pragma once

#include "webservice_clients/runtime/type_info.h"
#include "webservice_clients/runtime/xs_types.h"

#include <array>
#include <cstddef>
#include <utility>

namespace minor::data_provider {

using soap::Direction;
using soap::Parameter;
namespace xs = soap::xs;

// The tables from here to kExecute must stay ahead of kOperations, which names them. An entry with
// only a name and a type keeps the defaults for flags and direction. Giving a direction means
// writing the flag as well, because the values are positional, hence the explicit req before InOut
// or Out.
inline constexpr Parameter kApplyUpdates[] = {{"ProviderName", xs::String},
                                              {"Delta", xs::AnyType},
                                              {"MaxErrors", xs::Int},
                                              {"OwnerData", xs::AnyType, soap::flag::req, Direction::InOut},
                                              {"ErrorCount", xs::Int, soap::flag::req, Direction::Out}};
inline constexpr Parameter kGetRecords[] = {{"ProviderName", xs::String},
                                            {"Count", xs::Int},
                                            {"Options", xs::Int},
                                            {"CommandText", xs::String},
                                            {"Params", xs::AnyType, soap::flag::req, Direction::InOut},
                                            {"OwnerData", xs::AnyType, soap::flag::req, Direction::InOut},
                                            {"RecsOut", xs::Int, soap::flag::req, Direction::Out}};
// The one table here with no InOut or Out entry: whatever comes back is the anyType result set in
// kOperations.
inline constexpr Parameter kDataRequest[] = {{"ProviderName", xs::String}, {"Data", xs::AnyType}};
inline constexpr Parameter kGetParams[] = {{"ProviderName", xs::String},
                                           {"OwnerData", xs::AnyType, soap::flag::req, Direction::InOut}};
inline constexpr Parameter kRowRequest[] = {{"ProviderName", xs::String},
                                            {"Row", xs::AnyType},
                                            {"RequestType", xs::Int},
                                            {"OwnerData", xs::AnyType, soap::flag::req, Direction::InOut}};
// AS_Execute has no result type below, so its output can travel only in the two InOut entries,
// Params and OwnerData.
inline constexpr Parameter kExecute[] = {{"ProviderName", xs::String},
                                         {"CommandText", xs::String},
                                         {"Params", xs::AnyType, soap::flag::req, Direction::InOut},
                                         {"OwnerData", xs::AnyType, soap::flag::req, Direction::InOut}};

// Each row is the operation's name, its parameter table and its result type. Empty braces mean no
// parameters, and AS_Execute leaves the result out. Then() copies the rows in this order, so a
// row's position here is also its position in the joined list.
inline constexpr soap::Operation kOperations[] = {
    {"AS_ApplyUpdates", kApplyUpdates, xs::AnyType},
    {"AS_GetRecords", kGetRecords, xs::AnyType},
    {"AS_DataRequest", kDataRequest, xs::AnyType},
    {"AS_GetProviderNames", {}, xs::AnyType},
    {"AS_GetParams", kGetParams, xs::AnyType},
    {"AS_RowRequest", kRowRequest, xs::AnyType},
    {"AS_Execute", kExecute},
};

// The seven operations followed by the interface's own.
template <size_t N>
constexpr std::array<soap::Operation, std::size(kOperations) + N> Then(const soap::Operation (&own)[N]) {
    constexpr size_t kCount = std::size(kOperations);
    // The lambda exists to deduce the index pack and is called at once. Expanding the pack inside
    // one initializer builds the entries in place, with no default-constructed Operation to assign
    // over.
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return std::array<soap::Operation, kCount + N>{(I < kCount ? kOperations[I] : own[I - kCount])...};
    }
    (std::make_index_sequence<kCount + N>());
}

} // namespace minor::data_provider
