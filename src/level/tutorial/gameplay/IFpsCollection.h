#pragma once

namespace Quarn::Pellando {

/// Starts the shared frame rate sample that the level's reports read when the level ends.
class IFpsCollection {
public:
    virtual ~IFpsCollection() = default;
    virtual void StartCollect() = 0;
};

}  // namespace Quarn::Pellando
