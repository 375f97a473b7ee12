#pragma once

#include "engine/scene/Component.h"

namespace vosk {

struct CDNConfig {
    std::string marketUrl;
    std::string marketOneStoreUrl;
};

/// Fetches the configuration file and answers queries about it.
class LoadCDNConfigJSON : public Component {
    VOSK_COMPONENT(LoadCDNConfigJSON, Component)

public:
    static inline Ref<LoadCDNConfigJSON> Instance;

    void OnCreate() override;
    const CDNConfig* GetData() const;
};

}  // namespace vosk
