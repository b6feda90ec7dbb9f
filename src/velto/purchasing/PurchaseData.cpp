/*
 * Formats a purchase as four labelled lines, with a constant mask in the response's place even
 * when that is empty.
 */
#include "velto/purchasing/PurchaseData.h"

#include "velto/http/APIRequest.h"

#include <fmt/format.h>

namespace Velto::Purchasing {

std::string PurchaseData::ToString() const {
    return fmt::format("Transaction: {0}\nProduct: {1}\nPrice: {2} {3}\nResponse: {4}", transactionId, productId,
                       localizedPrice, isoCurrencyCode, ServerApi::Mask);
}

}  // namespace Velto::Purchasing
