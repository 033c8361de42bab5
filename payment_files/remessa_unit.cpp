// The payment-file unit's shared state.
#include "payment_files/remessa_unit.h"

namespace payment_files {

RemessaUnit& Unidade() {
    static RemessaUnit unit;
    return unit;
}

} // namespace payment_files
