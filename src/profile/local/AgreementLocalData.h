#pragma once

#include "profile/local/LocalDocument.h"
#include "velto/common/documents/Agreement.h"

#include <map>

namespace Quarn::Pellando {

/// The player's answers to the requests for consent. Neither operation saves.
class AgreementLocalData : public LocalDocument {
public:
    void OnGenerate() override { agreements.clear(); }

    void SignAgreement(Velto::Common::AgreementType type, bool value) { agreements[type].Sign(value); }

    /// Makes an unanswered record if there is none.
    const Velto::Common::Agreement& GetAgreement(Velto::Common::AgreementType type) { return agreements[type]; }

private:
    std::map<Velto::Common::AgreementType, Velto::Common::Agreement> agreements;

    ENGINE_FIELDS(AgreementLocalData, (), agreements);
};

}  // namespace Quarn::Pellando
