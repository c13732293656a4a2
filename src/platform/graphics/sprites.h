#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/asset_id.h"
#include "platform/graphics/image.h"
#include "platform/graphics/rows.h"

namespace platform {

enum class MaskShape { none, box, exact };

/// What is known of a sprite without reading its picture.
struct Sprite {
    std::string name;
    int width = 0;  ///< Of one frame.
    int height = 0;
    int frames = 1;
    Vec2 origin;
    MaskShape shape = MaskShape::none;
    Box box;  ///< In a frame's pixels. An exact mask is the opaque pixels inside it.
    std::optional<int> number;

    /// The frame that a counter shows: its whole part, wrapped into the sprite's frames.
    int frame_at(double counter) const {
        if (frames <= 1) return 0;
        // Nearly every counter is within the frames already, and needs no division. One that is
        // not a number fails the test, and is left to the wrapping. Within them, the whole part
        // is what a cast keeps, which costs less than the call of a rounding.
        const double place = counter + tolerance;
        if (place >= 0 && place < frames) return static_cast<int>(place);
        return wrapped_frame(counter);
    }

private:
    /// A counter outside the frames, or not a number, which shows the first.
    int wrapped_frame(double counter) const;
};

/// Every sprite of the game. Pictures are read when first needed.
class Sprites {
public:
    /// Reads the index "sprites.json". Throws DataError.
    explicit Sprites(const std::string& data_folder);
    /// With no shipped sprites.
    Sprites();
    ~Sprites();

    /// "None" and a removed sprite give one with no pixels and no mask.
    const Sprite& operator[](SpriteId id) const;
    /// The frames, stacked downward. Throws DataError.
    const Image& picture(SpriteId id) const;
    /// The picture, and where each of its rows shows. Throws DataError.
    struct Drawable {
        const Image& picture;
        std::span<const RowShape> shapes;
    };
    Drawable drawable(SpriteId id) const;
    /// A sprite's own record, known only to the sprites.
    struct Entry;
    /// A sprite found once for all that drawing asks of it, for as long as it is not made anew
    /// or removed.
    struct Found {
        const Sprite& sprite;
        Entry& entry;
    };
    Found find(SpriteId id) const;
    /// The same as `drawable` of the sprite found.
    Drawable drawable(const Found& found) const;
    /// Lets go of the pictures read from files that have not been asked for since the last call.
    /// Each is read again when next needed, so what is left behind holds no memory for long.
    void release_unasked();
    /// Lets go of pictures as `release_unasked` does, the largest first, only while those held
    /// and not kept take more than `bytes`. A sweep that let go of any begins the next.
    void release_unasked_beyond(std::size_t bytes);
    /// Holds the picture once read, through every sweep: for one that returns after a long time
    /// and is too large to read again within a frame.
    void keep(SpriteId id);
    /// Starts reading the pictures that are not in memory on a thread of their own, one after
    /// another, so that the frame that first asks for one need not wait: for large ones that are
    /// about to return. One at a time, a picture's file and what it is read into are all that is
    /// held beside those already read.
    void read_ahead(std::span<const SpriteId> ids);

    /// "None" when there is no such sprite.
    SpriteId named(std::string_view name) const;
    SpriteId numbered(int number) const;

    /// Makes a sprite while the game runs, in place of any of the same name.
    SpriteId add(Sprite sprite, Image frames);
    /// One frame cut from an image, with a box mask over all of it.
    SpriteId cut(std::string_view name, const Image& source, Rect area, Vec2 origin = {});
    void remove(SpriteId id);
    /// Changes whenever a sprite is made or removed, for those who remember sizes and masks.
    unsigned revision() const { return revision_; }

private:
    struct State;
    std::unique_ptr<State> state_;
    unsigned revision_ = 0;
};

}  // namespace platform
