// The game's screens as a player meets them, drawn offscreen by the real
// renderer on the headless clock, with the built assets. For each screen:
// draw calls and quads at its busiest frame, our own CPU per frame (this
// thread's CPU time for the frame: actions, timers, the draw walk and
// handing the batches to GL; the rasteriser's threads are not counted, and
// waiting for them is outside the timed part), and texture memory: what the
// textures the screen shows take on the GPU, what of them is still held as
// pixels in memory, and all that the texture cache holds by then (it keeps
// what earlier screens loaded).
//
// Budgets: the title and the street at most 6 draw calls, each room at
// most 40; no frame of the street's first 30 s above 1 ms of CPU, nor of
// the shop's busiest moment, the decorating room's and the party's.

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/RenderBenchScene.h"
#include "engine/armature/Armature.h"
#include "engine/audio/NullAudio.h"
#include "engine/core/Stage.h"
#include "engine/graphics/AssetFiles.h"
#include "engine/graphics/Pictures.h"
#include "engine/graphics/TextureCache.h"
#include "engine/headless/HeadlessApp.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "host/MallocPolicy.h"
#include "assets/shopping/names.h"
#include "rooms/shopping/Room_Shopping.h"
#include "rooms/shopping/StreetMediator.h"
#include "assets/arranging/names.h"
#include "assets/cooking/names.h"
#include "framework/GameDropMediator.h"
#include "framework/ListMediator.h"
#include "rooms/arranging/Room_Arranging.h"
#include "rooms/clearing/Room_Clearing.h"
#include "rooms/clearing/YardRules.h"
#include "rooms/cooking/Room_Cooking.h"
#include "toolkit/GameOther.h"
#include "toolkit/MenuLayer.h"
#include "toolkit/Navigation.h"
#include "toolkit/Progress.h"
#include "shell/AppDelegate.h"
#include "shell/GameScene.h"
#include "shell/SelectScene.h"
#include "shell/StartScene.h"

namespace {

using namespace engine;

constexpr double kMegabyte = 1024.0 * 1024.0;

struct Figures {
    unsigned drawCalls = 0; // at the busiest frame
    unsigned quads = 0;     // at that frame
    double cpuTotal = 0;
    double cpuMax = 0;
    int frames = 0;
    // The most at any frame:
    std::size_t textureBytes = 0; // the screen's textures, on the GPU
    std::size_t pixelBytes = 0;   // of those, pixels held in memory
    std::size_t cacheBytes = 0;   // everything the texture cache holds
};

// The textures the tree shows (sprites, bones' displays, particles), each once.
void texturesOf(Node* node, std::set<Texture*>& out) {
    if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->texture()) out.insert(sprite->texture());
    if (auto* particles = dynamic_cast<ParticleSystem*>(node); particles && particles->texture()) {
        out.insert(particles->texture());
    }
    for (Node* child : node->children()) texturesOf(child, out);
}

// One frame of the game: our own CPU (this thread's) and its wall time
// until the rasteriser has finished it, in milliseconds.
struct FrameTime {
    double cpuMs = 0;
    double wallMs = 0;
};

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The built assets, or the root WP_BENCH_ASSETS names (to measure another
// build's assets with this program).
const char* benchAssetRoot() {
    const char* other = std::getenv("WP_BENCH_ASSETS");
    return other && *other ? other : WP_BUILT_ASSETS;
}

// The game, drawn into an offscreen window of 1024 x 768. Every frame it
// runs is timed (frameTimes()).
class GameOnScreen {
public:
    GameOnScreen() {
        WindowOptions options;
        options.offscreen = true;
        window_ = Window::open(options);
        if (!window_) return;
        setAssetRoot(benchAssetRoot());
        Pictures::shared().clear();
        TextureCache::shared().clear();
        TextureCache::shared().installPictureLoader();
        AudioEngine::install(std::make_unique<NullAudio>());
        renderer_ = std::make_unique<Renderer>();
        application_ = witchPartyMain();
        app_ = std::make_unique<HeadlessApp>(Size{1024, 768}, application_.get());
        renderer_->attachTo(app_->stage());
    }
    ~GameOnScreen() {
        app_.reset();
        renderer_.reset();
        Pictures::shared().clear();
        TextureCache::shared().clear();
        AudioEngine::install(nullptr);
    }
    GameOnScreen(const GameOnScreen&) = delete;
    GameOnScreen& operator=(const GameOnScreen&) = delete;

    bool ready() const { return app_ != nullptr; }

    // Runs whole frames, each finished before the next.
    void run(double seconds) {
        for (int i = 0; i < frames(seconds); ++i) step();
    }
    // Every frame run so far.
    const std::vector<FrameTime>& frameTimes() const { return times_; }
    // Runs and measures whole frames; `before(frame)` may touch, or ask for
    // a screen, at the start of each.
    Figures measure(double seconds, const std::function<void(int)>& before = {}) {
        Figures f;
        for (int i = 0; i < frames(seconds); ++i) {
            const double cpu0 = bench::threadCpuSeconds();
            const double wall0 = wallSeconds();
            if (before) before(i); // a touch queued, or a screen asked for, as in the frame's input
            const FrameTime asked{(bench::threadCpuSeconds() - cpu0) * 1000, (wallSeconds() - wall0) * 1000};
            // A screen asked for is built while the old one still shows.
            f.cacheBytes = std::max(f.cacheBytes, TextureCache::shared().bytes());
            const double cpu = step(asked).cpuMs / 1000;
            const Renderer::FrameStats stats = renderer_->lastFrame();
            if (stats.drawCalls >= f.drawCalls) {
                f.drawCalls = stats.drawCalls;
                f.quads = stats.quads;
            }
            f.cpuTotal += cpu;
            f.cpuMax = std::max(f.cpuMax, cpu);
            ++f.frames;
            std::set<Texture*> shown;
            texturesOf(Stage::shared().runningScene(), shown);
            std::size_t gpu = 0, pixels = 0;
            for (Texture* t : shown) {
                gpu += static_cast<std::size_t>(t->width()) * static_cast<std::size_t>(t->height()) * 4;
                pixels += t->image().rgba.size();
            }
            f.textureBytes = std::max(f.textureBytes, gpu);
            f.pixelBytes = std::max(f.pixelBytes, pixels);
            f.cacheBytes = std::max(f.cacheBytes, TextureCache::shared().bytes());
        }
        return f;
    }
    void tap(Vec2 at) {
        app_->touchDown(at);
        app_->touchUp(at);
    }
    HeadlessApp& app() { return *app_; }
    // Picks up what lies at `from` with a small move, brings it to `to` and
    // lets go there, a frame for each step.
    void carry(Vec2 from, Vec2 to) {
        app_->touchDown(from);
        run(1.0 / 60);
        app_->touchMove(from + Vec2{4, 4});
        run(1.0 / 60);
        app_->touchMove(to);
        run(1.0 / 60);
        app_->touchUp(to);
        run(1.0 / 60);
    }
    std::string screen() const {
        Scene* s = Stage::shared().runningScene();
        return s && !s->children().empty() ? s->children()[0]->className() : "";
    }
    Node* screenNode() const {
        Scene* s = Stage::shared().runningScene();
        return s && !s->children().empty() ? s->children()[0] : nullptr;
    }
    // Runs frames until the named screen shows, at most `seconds`.
    bool reach(const std::string& name, double seconds) {
        for (int i = 0; i < frames(seconds) && screen() != name; ++i) run(1.0 / 60);
        return screen() == name;
    }

    // The title after the splash and the opening movement.
    bool toTitle() { return reach("StartScene", 2) && (run(4), true); }
    // House selection, from the title, by a touch on the witch.
    bool toStreet() {
        if (!toTitle()) return false;
        auto* title = dynamic_cast<StartScene*>(screenNode());
        Armature* a = title ? title->animation() : nullptr;
        Bone* bone = a ? a->bone("Layer1") : nullptr;
        if (!bone) return false;
        tap(a->convertToWorldSpace(bone->displayBoundingBox().origin) + Vec2{4, 4});
        return reach("SelectScene", 1);
    }
    // A room, from the title and the street, by a touch on house `n` (1 to 4).
    bool toRoom(int n) { return toStreet() && enterHouse(n); }
    // A room, from the street showing now, by a touch on house `n`.
    bool enterHouse(int n) {
        const std::optional<Vec2> at = housePlace(n);
        if (!at) return false;
        tap(*at);
        return reach("GameScene", 4);
    }
    // The middle of house `n` on the street showing now.
    std::optional<Vec2> housePlace(int n) const {
        Node* houses = nullptr;
        for (Node* c : screenNode()->children()) {
            if (c->childByName("fangjian1")) houses = c;
        }
        Node* group = houses ? houses->childByName("fangjian" + std::to_string(n)) : nullptr;
        Node* house = group ? group->childByName(n == 4 ? "fangzi4_xuanze" : "bg_fangzi" + std::to_string(n) + "_xuanze")
                            : nullptr;
        if (!house) return std::nullopt;
        const Size s = house->contentSize();
        return house->convertToWorldSpace({s.width / 2, s.height / 2});
    }

private:
    static int frames(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

    // One frame, finished by the rasteriser, timed from the start of
    // `asked` (what the frame's input took before it).
    FrameTime step(FrameTime asked = {}) {
        const double cpu0 = bench::threadCpuSeconds();
        const double wall0 = wallSeconds();
        app_->step();
        const double cpu = (bench::threadCpuSeconds() - cpu0) * 1000;
        glFinish();
        times_.push_back({asked.cpuMs + cpu, asked.wallMs + (wallSeconds() - wall0) * 1000});
        return times_.back();
    }

    std::vector<FrameTime> times_;

    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<HeadlessApp> app_;
};

void report(benchmark::State& state, const Figures& f) {
    state.counters["draw_calls"] = f.drawCalls;
    state.counters["quads"] = f.quads;
    state.counters["cpu_ms"] = f.frames ? f.cpuTotal * 1000 / f.frames : 0;
    state.counters["max_cpu_ms"] = f.cpuMax * 1000;
    state.counters["texture_MB"] = static_cast<double>(f.textureBytes) / kMegabyte;
    state.counters["pixels_MB"] = static_cast<double>(f.pixelBytes) / kMegabyte;
    state.counters["cache_MB"] = static_cast<double>(f.cacheBytes) / kMegabyte;
}

// The title: the idle movements and the sparkles over the play button.
void BM_Title(benchmark::State& state) {
    Figures f;
    for (auto _ : state) {
        GameOnScreen game;
        if (!game.ready() || !game.toTitle()) return state.SkipWithError("the title did not come");
        f = game.measure(5);
    }
    report(state, f);
}
BENCHMARK(BM_Title)->Unit(benchmark::kMillisecond)->Iterations(1);

// The street's first 30 s: the houses' animations, the fountain and the poppers.
void BM_Street(benchmark::State& state) {
    Figures f;
    for (auto _ : state) {
        GameOnScreen game;
        if (!game.ready() || !game.toStreet()) return state.SkipWithError("the street did not come");
        f = game.measure(30);
    }
    report(state, f);
}
BENCHMARK(BM_Street)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each room's first 5 s after it opens (1 kitchen, 2 yard, 3 shop, 4 party).
void BM_Room(benchmark::State& state) {
    const int house = static_cast<int>(state.range(0));
    Figures f;
    for (auto _ : state) {
        // The party opens only when the other rooms are done.
        StartScene::isAllClean = StartScene::isInArray = StartScene::isFoodEnough = StartScene::isNoFoodAlert =
            house == 4;
        GameOnScreen game;
        if (!game.ready() || !game.toRoom(house)) return state.SkipWithError("the room did not open");
        f = game.measure(5);
    }
    report(state, f);
}
BENCHMARK(BM_Room)->ArgName("house")->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

// The shop's busiest moment: the shop open and its shelves panning, one
// good dragged into the basket and, while it spins in, the next; each
// finger held on its good's copy for a third of a second.
void BM_ShopBusiest(benchmark::State& state) {
    Figures f;
    for (auto _ : state) {
        GameOnScreen game;
        if (!game.ready() || !game.toRoom(3)) return state.SkipWithError("the shop did not open");
        auto* shop = dynamic_cast<Room_Shopping*>(GameScene::gameMediator);
        Armature* witch = Room_Shopping::babyArmature;
        if (!shop || !witch || !StreetMediator::_bg) return state.SkipWithError("the shop has no shelves or witch");
        const Rect box = witch->bone(assets::kBasketBone)->displayBoundingBox();
        const Vec2 basket = witch->convertToWorldSpace(box.origin + Vec2{box.size.width / 2, box.size.height / 2});
        auto middle = [](const char* name) {
            Node* n = StreetMediator::_bg->childByName(name);
            return n->convertToWorldSpace({n->contentSize().width / 2, n->contentSize().height / 2});
        };
        // A drag of 20 frames from the good to the basket, starting at `start`.
        auto dragAt = [&](int frame, int start, Vec2 from) {
            if (frame == start) game.app().touchDown(from);
            if (frame > start && frame <= start + 20) {
                game.app().touchMove(from + (basket - from) * (static_cast<float>(frame - start) / 20));
            }
            if (frame == start + 21) game.app().touchUp(basket);
        };
        const Vec2 teapot = middle(assets::kTeapotNode);
        game.measure(1.5, [&](int i) { dragAt(i, 0, teapot); }); // bought: the shop opens
        const Vec2 glass = middle(assets::kListGoodNodes[6]), flowers = middle(assets::kListGoodNodes[9]);
        f = game.measure(2, [&](int i) {
            dragAt(i, 0, glass);
            dragAt(i, 24, flowers);
        });
        if (shop->purchases() != 3) return state.SkipWithError("the goods did not reach the basket");
    }
    report(state, f);
}
BENCHMARK(BM_ShopBusiest)->Unit(benchmark::kMillisecond)->Iterations(1);

// The middle of a node's picture, in the window.
Vec2 middleOf(Node* n) { return n->convertToWorldSpace({n->contentSize().width / 2, n->contentSize().height / 2}); }

// The yard's busiest moment: its last spell while everything the others
// revealed lives on (the lamp's lights, the cherries, the river's ripples,
// the fox, the rabbit, butterflies and bees out of their smoke), then the
// fireworks and the witch's goodbye. The reveals are started as their
// spells start them; the last spell is cast as the mud's would be.
void BM_YardFinale(benchmark::State& state) {
    Figures f;
    for (auto _ : state) {
        GameOnScreen game;
        if (!game.ready() || !game.toRoom(2)) return state.SkipWithError("the yard did not open");
        auto* yard = Room_Clearing::_clearing;
        if (!yard || !yard->skipButton) return state.SkipWithError("the yard has no witch to skip");
        game.run(0.3); // the skip button fades in
        game.tap(middleOf(yard->skipButton.get()));
        game.run(0.6);
        yard->zhuoyiZangwuRemove();
        yard->shuzhiShow();
        yard->heliuShow();
        yard->shuyeBaiyanShow(true);
        yard->shuyeBaiyanShow(false);
        yard->tasksDone = yard::kTaskCount - 1;
        yard->setMofabang(yard::kMudSpell);
        game.run(2.5);
        f = game.measure(4); // the star, the sixth count, the fireworks, the goodbye
    }
    report(state, f);
}
BENCHMARK(BM_YardFinale)->Unit(benchmark::kMillisecond)->Iterations(1);

// The party room, built by its room host as the street's dialog or the
// shop would open it.
Room_Arranging* openPartyRoom(GameOnScreen& game, HouseIndex house) {
    Stage::shared().replaceScene(GameScene::createScene(house));
    game.run(1.2);
    return dynamic_cast<Room_Arranging*>(GameScene::gameMediator);
}

// Pulls an entry out of a strip of the party room and drops it at `to`.
void pullOut(GameOnScreen& game, ListMediator* list, std::size_t index, Vec2 to, bool vertical) {
    Node* picture = list->entries()[index]->picture();
    const Vec2 from = picture->worldPosition();
    game.app().touchDown(from);
    game.run(1.0 / 60);
    game.app().touchMove(from + (vertical ? Vec2{20, 0} : Vec2{0, 20}));
    game.run(1.0 / 60);
    game.app().touchMove(to);
    game.run(1.0 / 60);
    game.app().touchUp(to);
    game.run(0.3);
}

// The decorating room's busiest moment: the room decorated, the rack
// sliding in with a group's variants while a variant is carried over the
// room and dropped on a chair, the clouds drifting.
void BM_DecoratingBusiest(benchmark::State& state) {
    Figures f;
    for (auto _ : state) {
        GameOnScreen game;
        if (!game.ready() || !game.toStreet()) return state.SkipWithError("the street did not come");
        Room_Arranging* room = openPartyRoom(game, HOUSE_ARRANGING);
        if (!room) return state.SkipWithError("the decorating room did not open");
        for (const DecorationGroup& g : decorationGroups()) {
            ListMediator* strip = room->stripList();
            Node* spot = room->groupNode(g) ? room->groupNode(g)->childByTag(g.spots.front()) : nullptr;
            if (!strip || !spot) return state.SkipWithError("the strip or a spot is missing");
            std::size_t at = 0;
            while (at < strip->entries().size() && strip->entries()[at]->picture()->name() != g.stripPicture) ++at;
            strip->tableView()->setContentOffset({-strip->tableView()->cellPosition(at).x, 0});
            game.run(1.0 / 60);
            pullOut(game, strip, at, middleOf(spot), false);
        }
        game.run(1.2);
        Node* cup = room->groupNode(*groupOfListType(5))->childByTag(Room_Arranging::kGuideCupTag);
        game.tap(middleOf(cup));
        game.run(2.2);
        pullOut(game, room->rackList(), 1, middleOf(cup), true);
        Node* chair = room->groupNode(*groupOfListType(9))->childByTag(546);
        const Vec2 back = chair->convertToWorldSpace({chair->contentSize().width / 2, chair->contentSize().height * 0.85f});
        game.tap(back);
        f = game.measure(2, [&](int i) {
            ListMediator* rack = room->rackList();
            if (!rack || rack->entries().size() < 3) return;
            const Vec2 from = rack->entries()[2]->picture()->worldPosition();
            if (i == 70) game.app().touchDown(from);
            if (i == 71) game.app().touchMove(from + Vec2{20, 0});
            if (i > 71 && i <= 100) game.app().touchMove(from + (back - from) * (static_cast<float>(i - 71) / 29));
            if (i == 101) game.app().touchUp(back);
        });
    }
    report(state, f);
}
BENCHMARK(BM_DecoratingBusiest)->Unit(benchmark::kMillisecond)->Iterations(1);

// The party's busiest moment, the game's busiest scene: three guests, two of
// them wishing for music and the third for food, the piano pressed (notes
// rise, two guests vanish in smoke and their pets perform) while cookies are
// carried to the third guest's mouth and eaten.
void BM_PartyBusiest(benchmark::State& state) {
    Figures f;
    for (auto _ : state) {
        GameOnScreen game;
        if (!game.ready() || !game.toStreet()) return state.SkipWithError("the street did not come");
        progress::GameOther::_dangaoCount = progress::GameOther::_bingjilingCount = progress::GameOther::_quqiCount =
            progress::GameOther::_guozhCount = progress::GameOther::_chayeCount = 5;
        Room_Arranging* room = openPartyRoom(game, HOUSE_PARTY);
        if (!room || !room->guestAt(2).guest()) return state.SkipWithError("the party did not open");
        for (int slot = 0; slot < 3; ++slot) {
            party::PartyGuest& g = room->guestAt(slot);
            g.stopBubbleTimer();
            do g.showQipao();
            while ((g.wish() == party::kMusicWish) != (slot < 2));
        }
        Node* piano = room->categoryBar()->childByName(assets::kPartyPianoNode);
        Node* cookies = room->categoryBar()->childByName(assets::kPartyCookiesNode);
        Bone* mouth = room->guestAt(2).mouth();
        const Rect box = mouth->displayBoundingBox();
        const Vec2 to = room->guestAt(2).guest()->convertToWorldSpace(box.origin + Vec2{box.size.width / 2, box.size.height / 2});
        const Vec2 from = middleOf(cookies);
        f = game.measure(3, [&](int i) {
            if (i == 0) game.tap(middleOf(piano));
            if (i == 10) game.app().touchDown(from);
            if (i == 11) game.app().touchMove(from + Vec2{4, 20});
            if (i > 11 && i <= 40) game.app().touchMove(from + (to - from) * (static_cast<float>(i - 11) / 29));
            if (i == 41) game.app().touchUp(to);
        });
        if (progress::GameOther::_quqiCount != 4) return state.SkipWithError("the cookies were not served");
    }
    report(state, f);
}
BENCHMARK(BM_PartyBusiest)->Unit(benchmark::kMillisecond)->Iterations(1);

// The kitchen's busiest moment: a cake finished, the whole kitchen sliding
// back to the table while the cake flies there and the stars burst. The
// cake is made first, by the same drags and taps a player makes.
void BM_KitchenBusiest(benchmark::State& state) {
    Figures f;
    for (auto _ : state) {
        // A first visit: no food made yet (earlier benchmarks leave the party's counts).
        GameOther::_dangaoCount = GameOther::_bingjilingCount = GameOther::_quqiCount = GameOther::_guozhCount =
            GameOther::_chayeCount = 0;
        GameOnScreen game;
        if (!game.ready() || !game.toRoom(1)) return state.SkipWithError("the kitchen did not open");
        auto* kitchen = dynamic_cast<Room_Cooking*>(GameScene::gameMediator);
        if (!kitchen || !kitchen->layoutRoot()) return state.SkipWithError("the kitchen has no layout");
        auto rootChild = [&](const char* name) { return kitchen->layoutRoot()->childByName(name); };
        auto inCake = [&](const char* name) { return GameOther::seekNodeByName(rootChild(assets::kCakeRecipe), name); };
        auto drag = [&](Node* from, Node* to, double after) {
            game.carry(middleOf(from), middleOf(to));
            game.run(after);
        };
        auto mix = [&] {
            drag(rootChild(assets::kKitchenMixer), inCake(assets::kKitchenBowl), 0.1);
            game.tap(middleOf(rootChild(assets::kMixerOnBowl)));
            game.run(3);
        };
        Node* bowl = inCake(assets::kKitchenBowl);
        game.tap(middleOf(rootChild(assets::kCakePlace)));
        game.run(2.2);
        for (const char* item : {assets::kEggBasket, assets::kFlour, assets::kSugar, assets::kButterDish, assets::kWater}) {
            drag(inCake(item), bowl, 2.5);
        }
        mix();
        drag(bowl, inCake(assets::kCakeTin), 2.3);
        drag(inCake(assets::kCakeTin), rootChild(assets::kOvenOpen), 2.5);
        drag(rootChild(assets::kOvenTray), inCake(assets::kCakePlate), 1.8);
        for (const char* item : {assets::kMocha, assets::kCreamPack, assets::kCondensed, assets::kMilk}) {
            drag(inCake(item), bowl, 2.5);
        }
        mix();
        drag(inCake(assets::kKnife), bowl, 1.2);
        for (const char* item : {assets::kFruitDish, assets::kBeanDish, assets::kChocolateDish}) {
            drag(inCake(item), inCake(assets::kCakePlate), 0.6);
        }
        game.run(0.9); // the chocolate's second
        f = game.measure(2.6);
        if (GameOther::_dangaoCount != 1) return state.SkipWithError("the cake did not reach the table");
    }
    report(state, f);
}
BENCHMARK(BM_KitchenBusiest)->Unit(benchmark::kMillisecond)->Iterations(1);

// The median and the largest of `values` (which it sorts).
std::pair<double, double> medianAndMax(std::vector<double>& values) {
    if (values.empty()) return {0, 0};
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.back()};
}

// A whole session, as a player goes: the title, the street, each room and
// back to the street, twice (the decorating room as the shop's end opens
// it, the party by its house), the yard once more and from it by its menu
// to the title, and the street once more.
// Reports, over every frame of it: our own CPU and the wall time (until the
// rasteriser has finished the frame), their median and worst, and the
// frames over 8 ms of CPU, over 16.7 ms and over 33 ms of wall time. For
// each stop: what the texture cache holds there, and our CPU and the wall
// time of the worst frame of the change to it (from the touch or the call
// that asks for the next screen until it has run a second and a half).
void BM_Session(benchmark::State& state) {
    Figures changes;
    std::size_t peak = 0;
    struct Stop {
        std::string screen;
        double cacheMB;      // what the texture cache holds after two seconds there
        double changeMs;     // the most CPU of a frame of the change to it
        double changeWallMs; // the most wall time of a frame of the change to it
    };
    std::vector<Stop> stops;
    std::vector<FrameTime> times;
    for (auto _ : state) {
        StartScene::isAllClean = StartScene::isInArray = StartScene::isFoodEnough = StartScene::isNoFoodAlert = true;
        progress::GameOther::_dangaoCount = progress::GameOther::_bingjilingCount = progress::GameOther::_quqiCount =
            progress::GameOther::_guozhCount = progress::GameOther::_chayeCount = 5;
        GameOnScreen game;
        if (!game.ready() || !game.toTitle()) return state.SkipWithError("the title did not come");
        // Asks for the next screen, measures the change, and stays on the
        // screen for two seconds.
        auto change = [&](const char* stop, const char* screen, const std::function<void()>& ask) {
            const std::size_t first = game.frameTimes().size();
            const Figures f = game.measure(1.5, [&](int i) {
                if (i == 0) ask();
            });
            double wall = 0;
            for (std::size_t i = first; i < game.frameTimes().size(); ++i) {
                wall = std::max(wall, game.frameTimes()[i].wallMs);
            }
            changes.cpuTotal += f.cpuTotal;
            changes.frames += f.frames;
            changes.cpuMax = std::max(changes.cpuMax, f.cpuMax);
            if (!game.reach(screen, 3)) return false;
            peak = std::max({peak, f.cacheBytes, game.measure(2).cacheBytes});
            stops.push_back(
                {stop, static_cast<double>(TextureCache::shared().bytes()) / kMegabyte, f.cpuMax * 1000, wall});
            return true;
        };
        auto house = [&](const char* stop, int n) {
            return change(stop, "GameScene", [&] { game.tap(game.housePlace(n).value_or(Vec2{})); });
        };
        // As the shop's end opens it: the room read ahead for a second, the loading picture, then the room.
        auto leaveFor = [&](const char* stop, HouseIndex index) {
            return change(stop, "GameScene", [&] { GameDropMediator::leaveFor(game.screenNode(), index, 1); });
        };
        auto street = [&] { return change("street", "SelectScene", [] { Navigation::installed()->toStreet(); }); };
        auto* title = dynamic_cast<StartScene*>(game.screenNode());
        Bone* play = title && title->animation() ? title->animation()->bone("Layer1") : nullptr;
        if (!play) return state.SkipWithError("the title has no witch");
        const Vec2 witch = title->animation()->convertToWorldSpace(play->displayBoundingBox().origin) + Vec2{4, 4};
        // The title's witch takes a touch once her opening is over.
        auto pastTitle = [&] {
            game.run(1);
            return change("street", "SelectScene", [&] { game.tap(witch); });
        };
        // The title by the menu of the room showing (the kitchen's or the
        // yard's): it unfolds, its buttons fly out for a second, then home.
        auto titleByMenu = [&] {
            if (!MenuLayer::XMenuSprite) return false;
            game.tap(MenuLayer::XMenuSprite->worldPosition());
            game.run(1);
            return MenuLayer::homeMenuSprite &&
                   change("title", "StartScene", [&] { game.tap(MenuLayer::homeMenuSprite->worldPosition()); });
        };
        auto everyRoom = [&] {
            return house("kitchen", 1) && street() && house("yard", 2) && street() && house("shop", 3) && street() &&
                   leaveFor("decorating", HOUSE_ARRANGING) && street() && house("party", 4) && street();
        };
        const bool played =
            pastTitle() && everyRoom() && everyRoom() && house("yard", 2) && titleByMenu() && pastTitle();
        if (!played) return state.SkipWithError("a screen of the session did not come");
        times = game.frameTimes();
    }
    for (std::size_t i = 0; i < stops.size(); ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "%02zu_%s_MB", i + 1, stops[i].screen.c_str());
        state.counters[name] = stops[i].cacheMB;
        std::snprintf(name, sizeof name, "%02zu_%s_change_ms", i + 1, stops[i].screen.c_str());
        state.counters[name] = stops[i].changeMs;
        std::snprintf(name, sizeof name, "%02zu_%s_change_wall_ms", i + 1, stops[i].screen.c_str());
        state.counters[name] = stops[i].changeWallMs;
    }
    std::vector<double> cpu, wall;
    int cpuOver8 = 0, wallOver16 = 0, wallOver33 = 0;
    for (const FrameTime& t : times) {
        cpu.push_back(t.cpuMs);
        wall.push_back(t.wallMs);
        cpuOver8 += t.cpuMs > 8;
        wallOver16 += t.wallMs > 1000.0 / 60;
        wallOver33 += t.wallMs > 1000.0 / 30;
    }
    // The first frame of the process (the window new, the splash's picture
    // read and the shaders made) shows nothing before it: also said apart.
    std::vector<double> laterCpu(cpu.begin() + (cpu.empty() ? 0 : 1), cpu.end());
    std::vector<double> laterWall(wall.begin() + (wall.empty() ? 0 : 1), wall.end());
    const auto [cpuMedian, cpuMax] = medianAndMax(cpu);
    const auto [wallMedian, wallMax] = medianAndMax(wall);
    state.counters["frame_cpu_max_after_first_ms"] = medianAndMax(laterCpu).second;
    state.counters["frame_wall_max_after_first_ms"] = medianAndMax(laterWall).second;
    state.counters["peak_cache_MB"] = static_cast<double>(peak) / kMegabyte;
    state.counters["change_cpu_ms"] = changes.frames ? changes.cpuTotal * 1000 / changes.frames : 0;
    state.counters["change_max_cpu_ms"] = changes.cpuMax * 1000;
    state.counters["frames"] = static_cast<double>(times.size());
    state.counters["frame_cpu_median_ms"] = cpuMedian;
    state.counters["frame_cpu_max_ms"] = cpuMax;
    state.counters["frame_wall_median_ms"] = wallMedian;
    state.counters["frame_wall_max_ms"] = wallMax;
    state.counters["frames_cpu_over_8ms"] = cpuOver8;
    state.counters["frames_wall_over_16.7ms"] = wallOver16;
    state.counters["frames_wall_over_33ms"] = wallOver33;
}
BENCHMARK(BM_Session)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    host::setMallocPolicy(); // as the program: its frames free and map what it does
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
