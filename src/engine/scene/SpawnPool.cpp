/*
 * Lends out instances of templates and takes them back for reuse, with one stock per template
 * name. Take moves an instance from the idle list to the spawned list, making one if none is idle,
 * and Spawn places and activates it. Despawn moves it back and may start a timer that thins out a
 * large idle list. A pool joins a shared list on creation, which is where Find and FindAny look.
 */
#include "engine/scene/SpawnPool.h"

#include "engine/assets/TemplateAsset.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Fields.h"

#include <fmt/format.h>

namespace engine {
namespace {

std::vector<Ref<SpawnPool>>& Pools()
{
    static auto& pools = *new std::vector<Ref<SpawnPool>>;
    // Pools that have died are dropped at each access, so callers meet only live ones.
    std::erase_if(pools, std::logical_not());
    return pools;
}

// Instances die with whatever they were spawned under.
void DropDead(std::vector<Ref<SceneObject>>& instances)
{
    // A doomed object still exists until the destroys run, but it must not be handed out or count
    // towards the limit.
    std::erase_if(instances, [](const Ref<SceneObject>& instance) { return !instance || instance->IsDoomed(); });
}

} // namespace

REGISTER_COMPONENT(SpawnPool);

Ref<SpawnPool> SpawnPool::Find(std::string_view name)
{
    for (const Ref<SpawnPool>& pool : Pools())
        if (pool->Object().Name() == name)
            return pool;
    return {};
}

Ref<SpawnPool> SpawnPool::FindAny()
{
    return Pools().empty() ? nullptr : Pools().front();
}

void SpawnPool::Describe(Fields& fields)
{
    for (const TemplateNode* node : fields.Data("prefab")) {
        PrefabPool& settings = CreatePrefabPool({node->Get<TemplatePtr>("template"), node->Get("name", std::string())});
        // The mere presence of the attribute turns the limit on; without it the amount keeps its
        // default and has no effect.
        settings.limitInstances = node->Find("limit") != nullptr;
        settings.limitAmount = node->Get("limit", settings.limitAmount);
    }
}

void SpawnPool::OnCreate()
{
    Pools().emplace_back(this);
}

PrefabPool& SpawnPool::CreatePrefabPool(PrefabPool settings)
{
    if (!settings.prefab)
        throw std::invalid_argument("cannot pool an absent template");
    if (settings.name.empty())
        settings.name = settings.prefab->Root()->Get("name", settings.prefab->Name());
    // A name already in use keeps its stock and settings, and the ones passed in are discarded,
    // template included.
    if (PrefabPool* existing = GetPrefabPool(settings.name))
        return *existing;
    // The list never moves its elements, so the returned reference, and the one the culling timer
    // captures, survive later additions.
    return m_Stocks.emplace_back(Stock{std::move(settings)}).settings;
}

PrefabPool* SpawnPool::GetPrefabPool(std::string_view name)
{
    for (Stock& stock : m_Stocks)
        if (stock.settings.name == name)
            return &stock.settings;
    return nullptr;
}

Ref<SceneObject> SpawnPool::Spawn(std::string_view name, Vec2 position, Ref<SceneObject> parent)
{
    const Ref<SceneObject> instance = Take(name, parent);
    if (instance) {
        // Placed before it is activated, so that enable hooks see the final position.
        instance->SetWorldPosition(position);
        instance->SetActive(true);
    }
    return instance;
}

Ref<SceneObject> SpawnPool::Spawn(std::string_view name, Ref<SceneObject> parent)
{
    return Spawn(name, (parent ? *parent : Object()).WorldPosition(), parent);
}

// The instance is still inactive, so that its hooks find it in its place.
Ref<SceneObject> SpawnPool::Take(std::string_view name, Ref<SceneObject> parent)
{
    const auto stock = std::ranges::find_if(m_Stocks, [name](const Stock& s) { return s.settings.name == name; });
    if (stock == m_Stocks.end())
        throw std::invalid_argument(fmt::format("the pool {} has no template {}", Object().Name(), name));
    DropDead(stock->spawned);
    DropDead(stock->idle);
    // With a limit of 60, the request made while 60 are out gets an absent reference, even if
    // others are idle.
    if (stock->settings.limitInstances && std::ssize(stock->spawned) >= stock->settings.limitAmount)
        return {};

    // A new instance passes through the idle list too, so that fresh and reused ones take the same
    // path below.
    if (stock->idle.empty())
        stock->idle.emplace_back(Instantiate(stock->settings.prefab, Object(), Activation::Held));
    // The one that has waited longest: whoever returned it is surely done with it.
    const Ref<SceneObject> instance = stock->idle.front();
    stock->idle.erase(stock->idle.begin());
    stock->spawned.push_back(instance);
    instance->SetParent(parent ? *parent : Object());
    instance->SetAngle(0);
    return instance;
}

bool SpawnPool::IsSpawned(Target instance) const
{
    const Ref<SceneObject> wanted = *instance;
    return std::ranges::any_of(m_Stocks,
                               [&](const Stock& stock) { return std::ranges::count(stock.spawned, wanted) > 0; });
}

void SpawnPool::Despawn(Target instance)
{
    // An instance is in at most one spawned list, so the search ends at the first hit. One that is
    // already idle or foreign matches nothing, which makes a second Despawn harmless.
    for (Stock& stock : m_Stocks) {
        if (std::erase(stock.spawned, Ref(*instance)) == 0)
            continue;
        instance->SetActive(false);
        KillTweensWithin(instance);
        instance->SetParent(Object());
        stock.idle.emplace_back(*instance);
        return ScheduleCulling(stock);
    }
}

void SpawnPool::DespawnAll()
{
    // Despawn erases from the spawned list, so the loop walks a copy. An instance may also die
    // from the hooks of an earlier one, hence the check.
    for (const Stock& stock : m_Stocks)
        for (const Ref<SceneObject>& instance : std::vector(stock.spawned))
            if (instance)
                Despawn(instance);
}

void SpawnPool::ScheduleCulling(Stock& stock)
{
    // One timer per stock is enough: while it is active, further returns only add to what its next
    // pass finds.
    if (!stock.settings.cullDespawned || !stock.HasSurplus() || stock.culling.IsActive())
        return;
    const auto delay = static_cast<float>(stock.settings.cullDelay);
    stock.culling = Repeat(delay, delay, [&stock] {
        DropDead(stock.idle);
        // With the default settings and 62 idle, the passes leave 57, 52 and 50, and the third one
        // ends the timer. Culling takes from the back while Take uses the front, so the most
        // recently returned go first.
        for (int culled = 0; culled < stock.settings.cullMaxPerPass && stock.HasSurplus(); ++culled) {
            stock.idle.back()->Destroy();
            stock.idle.pop_back();
        }
        if (!stock.HasSurplus())
            stock.culling.End();
    });
}

} // namespace engine
