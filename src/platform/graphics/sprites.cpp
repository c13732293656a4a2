#include "platform/graphics/sprites.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <exception>
#include <future>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data_error.h"
#include "platform/files/asset_index.h"

namespace platform {

using ReadPicture = std::pair<Image, std::vector<RowShape>>;

struct Sprites::Entry {
    Sprite sprite;
    std::string file;  ///< Empty for a sprite made while playing, whose picture is always held.
    Image picture;
    /// Of each row of the picture, found when it is first drawn.
    std::vector<RowShape> shapes;
    /// Being read on a thread of its own, and its rows' shapes found; it becomes the picture
    /// when first asked for.
    std::future<ReadPicture> reading;
    bool read = false;   ///< Whether the file's picture is in memory.
    bool asked = false;  ///< For its picture since the last sweep.
    bool kept = false;   ///< Through every sweep.

    std::size_t bytes() const {
        return static_cast<std::size_t>(picture.width()) *
               static_cast<std::size_t>(picture.height()) * sizeof(Color);
    }
    /// What a sweep may let go of.
    bool unasked() const { return read && !asked && !kept; }
    void release() {
        picture = {};
        // Swapped out rather than assigned `{}`, which would empty the rows and keep their room.
        std::vector<RowShape>().swap(shapes);
        read = false;
    }
};

namespace {

using Entry = Sprites::Entry;

/// Far more than any picture has, and little enough that sizes can be multiplied.
constexpr int longest_side = 1 << 15;

/// Finds entries by id. Every instance asks every frame, so this is an open table, at most a
/// quarter full, where the first probe nearly always hits. Entries never move and are never
/// erased: a removed sprite leaves its entry blank for the next of that name.
class Table {
public:
    /// Null when there is none.
    Entry* find(SpriteId id) const { return slots_[place_of(id)].entry; }

    Entry& find_or_add(SpriteId id) {
        if (Entry* known = find(id)) return *known;
        if (entries_.size() * 4 >= slots_.size()) grow();
        slots_[place_of(id)] = {id, &entries_.emplace_back()};
        return entries_.back();
    }

    const std::deque<Entry>& entries() const { return entries_; }
    std::deque<Entry>& entries() { return entries_; }

private:
    struct Slot {
        SpriteId id;
        Entry* entry = nullptr;
    };

    std::size_t place_of(SpriteId id) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t place = id.key() & mask;
        while (slots_[place].id != id && slots_[place].entry) place = (place + 1) & mask;
        return place;
    }

    void grow() {
        for (const Slot& slot : std::exchange(slots_, std::vector<Slot>(slots_.size() * 2))) {
            if (slot.entry) slots_[place_of(slot.id)] = slot;
        }
    }

    std::vector<Slot> slots_ = std::vector<Slot>(16);  ///< A power of two.
    std::deque<Entry> entries_;
};

MaskShape shape_named(const std::string& name) {
    if (name == "box") return MaskShape::box;
    if (name == "exact") return MaskShape::exact;
    if (name == "none") return MaskShape::none;
    throw std::invalid_argument("its mask is of no known kind");
}

Sprite sprite_from(const std::string& name, const Json& fields) {
    Sprite sprite;
    sprite.name = name;
    sprite.width = fields.at("width");
    sprite.height = fields.at("height");
    sprite.frames = fields.at("frames");
    if (std::min({sprite.width, sprite.height, sprite.frames}) < 1 ||
        std::max({sprite.width, sprite.height, sprite.frames}) > longest_side) {
        throw std::invalid_argument("its size is impossible");
    }
    sprite.origin = {fields.at("origin").at(0), fields.at("origin").at(1)};
    sprite.shape = shape_named(fields.at("mask"));
    if (sprite.shape != MaskShape::none) {
        const Json& box = fields.at("box");
        sprite.box = {box.at(0), box.at(1), box.at(2), box.at(3)};
    }
    if (fields.contains("number")) sprite.number = fields.at("number").get<int>();
    return sprite;
}

bool holds_frames(const Image& picture, const Sprite& sprite) {
    return picture.size() == Size{sprite.width, sprite.height * sprite.frames};
}

/// Reads the picture from its file. Throws DataError. Kept apart from `picture_of`, so that what
/// every drawing asks, whether it is in memory, costs no call.
[[gnu::noinline]] void read_picture(Entry& entry) {
    if (entry.reading.valid()) {
        std::tie(entry.picture, entry.shapes) = entry.reading.get();
    } else {
        entry.picture = Image::load_png(entry.file);
    }
    if (!holds_frames(entry.picture, entry.sprite)) {
        entry.release();
        throw DataError(entry.file, "it is not of the size that sprites.json gives");
    }
    entry.read = true;
}

/// Read from its file when it is not in memory. Throws DataError.
const Image& picture_of(Entry& entry) {
    entry.asked = true;
    if (!entry.read && !entry.file.empty()) read_picture(entry);
    return entry.picture;
}

}  // namespace

int Sprite::wrapped_frame(double counter) const {
    if (!std::isfinite(counter)) return 0;
    const double whole = std::floor(counter + tolerance);
    const int frame = static_cast<int>(std::fmod(whole, frames));
    return frame < 0 ? frame + frames : frame;
}

struct Sprites::State {
    Table table;
    Entry blank;
    /// The threads that read pictures ahead. Each ends with its last picture.
    std::vector<std::future<void>> readers;

    Entry& operator[](SpriteId id) {
        Entry* entry = table.find(id);
        return entry ? *entry : blank;
    }
};

Sprites::Sprites() : state_(std::make_unique<State>()) {}

Sprites::Sprites(const std::string& data_folder) : Sprites() {
    if (data_folder.empty()) return;
    read_asset_index(data_folder + "/sprites.json",
                     [&](const std::string& name, const Json& fields) {
                         Entry& entry = state_->table.find_or_add(SpriteId(name));
                         entry.sprite = sprite_from(name, fields);
                         entry.file = data_folder + "/" + fields.at("file").get<std::string>();
                     });
}

Sprites::~Sprites() = default;

const Sprite& Sprites::operator[](SpriteId id) const {
    return (*state_)[id].sprite;
}

const Image& Sprites::picture(SpriteId id) const {
    return picture_of((*state_)[id]);
}

Sprites::Drawable Sprites::drawable(SpriteId id) const {
    return drawable(find(id));
}

Sprites::Found Sprites::find(SpriteId id) const {
    Entry& entry = (*state_)[id];
    return {entry.sprite, entry};
}

Sprites::Drawable Sprites::drawable(const Found& found) const {
    Entry& entry = found.entry;
    const Image& frames = picture_of(entry);
    if (entry.shapes.size() != static_cast<std::size_t>(frames.height())) {
        entry.shapes = row_shapes(frames);
    }
    return {frames, entry.shapes};
}

SpriteId Sprites::named(std::string_view name) const {
    const SpriteId id(name);
    return !name.empty() && (*this)[id].name == name ? id : SpriteId();
}

SpriteId Sprites::numbered(int number) const {
    for (const Entry& entry : state_->table.entries()) {
        if (entry.sprite.number == number) return SpriteId(entry.sprite.name);
    }
    return {};
}

SpriteId Sprites::add(Sprite sprite, Image frames) {
    sprite.frames = std::max(sprite.frames, 1);
    // Drawing and collision rely on every frame being there.
    if (!holds_frames(frames, sprite)) {
        frames = frames.cut({0, 0, sprite.width, sprite.height * sprite.frames});
    }
    const SpriteId id(sprite.name);
    state_->table.find_or_add(id) = {std::move(sprite), {}, std::move(frames)};
    ++revision_;
    return id;
}

SpriteId Sprites::cut(std::string_view name, const Image& source, Rect area, Vec2 origin) {
    Image frame = source.cut(area);
    Sprite sprite;
    sprite.name = name;
    sprite.width = frame.width();
    sprite.height = frame.height();
    sprite.origin = origin;
    sprite.shape = MaskShape::box;
    sprite.box = {0, 0, frame.width() - 1, frame.height() - 1};
    return add(std::move(sprite), std::move(frame));
}

void Sprites::release_unasked() {
    for (Entry& entry : state_->table.entries()) {
        if (entry.unasked()) entry.release();
        entry.asked = false;
    }
}

void Sprites::release_unasked_beyond(std::size_t bytes) {
    std::size_t held = 0;
    std::vector<Entry*> unasked;
    for (Entry& entry : state_->table.entries()) {
        if (entry.read && !entry.kept) held += entry.bytes();
        if (entry.unasked()) unasked.push_back(&entry);
    }
    if (held <= bytes) return;
    std::ranges::sort(unasked, std::greater{}, &Entry::bytes);
    for (Entry* entry : unasked) {
        if (held <= bytes) break;
        held -= entry->bytes();
        entry->release();
    }
    for (Entry& entry : state_->table.entries()) entry.asked = false;
}

void Sprites::keep(SpriteId id) {
    if (Entry* entry = state_->table.find(id)) entry->kept = true;
}

void Sprites::read_ahead(std::span<const SpriteId> ids) {
    struct Read {
        std::string file;
        /// Taken here rather than on the reading thread: from the game's own heap, where what the
        /// scene before left free has room for it, rather than from one of that thread's own.
        Image picture;
        std::promise<ReadPicture> read;
    };
    std::vector<Read> reads;
    for (const SpriteId id : ids) {
        Entry* entry = state_->table.find(id);
        if (!entry || entry->file.empty() || entry->read || entry->reading.valid()) continue;
        const Sprite& sprite = entry->sprite;
        Read& read =
            reads.emplace_back(entry->file, Image({sprite.width, sprite.height * sprite.frames}));
        entry->reading = read.read.get_future();
    }
    std::erase_if(state_->readers, [](const std::future<void>& reader) {
        return reader.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (reads.empty()) return;
    state_->readers.push_back(std::async(std::launch::async, [reads = std::move(reads)]() mutable {
        for (auto& [file, picture, read] : reads) {
            try {
                Image::load_png(file, picture);
                std::vector<RowShape> shapes = row_shapes(picture);
                read.set_value({std::move(picture), std::move(shapes)});
            } catch (...) {
                read.set_exception(std::current_exception());
            }
        }
    }));
}

void Sprites::remove(SpriteId id) {
    if (Entry* entry = state_->table.find(id)) *entry = {};
    ++revision_;
}

}  // namespace platform
