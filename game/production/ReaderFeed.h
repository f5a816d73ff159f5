#pragma once

// The hub's reader feed as the slot loader sees it (the feed itself stands
// above the loader): after a restore it shows the restored comic's reviews only.
class ReaderFeed {
public:
    virtual ~ReaderFeed() = default;
    // Shown with no reviews yet while the comic in production is out,
    // hidden otherwise: the reviews of the comic before never stay.
    virtual void ShowRestored() = 0;
};
