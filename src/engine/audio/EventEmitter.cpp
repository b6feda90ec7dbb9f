/*
 * Fades out the previous instance, if any, and starts a new one.
 */
#include "engine/audio/EventEmitter.h"

#include "engine/audio/Audio.h"

namespace Engine {

ENGINE_COMPONENT(EventEmitter);

void EventEmitter::Play() {
    Stop();
    instance = audio->CreateInstance(eventPath);
    instance.Start();
}

}  // namespace Engine
