#pragma once

#include "engine/core/Describe.h"

#include <string>

namespace Velto::Purchasing {

ENGINE_DEFINE_ENUM(PurchaseFailureReason, Unknown, PurchasingUnavailable, ProductUnavailable, UserCancelled);

/// One purchase. The transaction and the two parts of the receipt are empty until it has been paid.
struct PurchaseData {
    /// For logs: the vendor's response holds the purchase token, so it is masked.
    std::string ToString() const;

    std::string transactionId = {};
    std::string productId = {};
    std::string isoCurrencyCode = {};
    double localizedPrice = 0;
    std::string receiptData = {};     // the store's signature
    std::string vendorResponse = {};  // what the store has signed

    ENGINE_FIELDS(PurchaseData, (), transactionId, productId, isoCurrencyCode, localizedPrice, receiptData,
                  vendorResponse);
};

}  // namespace Velto::Purchasing
