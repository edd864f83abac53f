#pragma once

#include "foundation/Singleton.h"

namespace Pelcro {

// Starts the analytics services. Its object is the parent of theirs.
class SDKMgr : public PropertySingleton<SDKMgr> {
public:
    // A service that fails to start is skipped.
    void InitSDK();
};

// A service that is made on first use, under SDKMgr.
template <class T>
class SDKService : public Component {
public:
    static T& Instance()
    {
        if (!instance)
            instance = World::Create(Singletons::SimpleName(typeid(T)), SDKMgr::Instance().Object()).Add<T>();
        return *instance;
    }

private:
    static inline Ref<T> instance;
};

} // namespace Pelcro
