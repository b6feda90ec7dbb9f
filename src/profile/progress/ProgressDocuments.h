/*
 * Names the classes of progress document in one list and runs a visitor over them. The
 * registration of documents by name goes through this list, so a new class has to be added here to
 * be registered with the others.
 */
#pragma once

#include "profile/counters/CurrencyProgressData.h"
#include "profile/counters/GameHelpersProgressData.h"
#include "profile/counters/ResourcesProgressData.h"
#include "profile/progress/LevelProgressData.h"
#include "profile/progress/LocationProgressData.h"
#include "profile/progress/MapProgressData.h"
#include "profile/progress/ProfileInfo.h"
#include "profile/progress/PurchaseProgressData.h"
#include "profile/progress/TutorialProgressData.h"

namespace Quarn::Pellando {

/// Calls `visit.template operator()<Document>()` for each class of progress document.
template <class Visitor>
void ForEachProgressDocument(Visitor visit) {
    using Documents = boost::mp11::mp_list<CurrencyProgressData, ResourcesProgressData, GameHelpersProgressData,
                                           LevelProgressData, LocationProgressData, MapProgressData, ProfileInfo,
                                           PurchaseProgressData, TutorialProgressData>;
    // The list object only carries the types into the lambda; the fold then calls the visitor from
    // left to right, without making a document.
    [&]<class... Document>(boost::mp11::mp_list<Document...>) {
        (visit.template operator()<Document>(), ...);
    }(Documents());
}

}  // namespace Quarn::Pellando
