#pragma once
// The box's one coin purse. Every game, panel and purchase changes it through here, so a purse
// follows one rule wherever it is paid from or into:
//  - it is kept as decimal text and changed as a 64-bit number: a purse inside the 32-bit range
//    stays inside it (sums saturate), one already beyond it is changed from its own value and
//    never cut down to the range;
//  - text that is not a number is kept aside under "<key>.unreadable" (with an error line) before
//    the first change replaces it, and the change counts from 0;
//  - a spend is paid only when the purse holds the price; otherwise nothing changes;
//  - every change is announced once (Changed), after it is stored.
// The box's purse lives in the key store and announces on the bus ("EventUpdateCoin"); a game's
// memory store (persistence/MemoryGameStore.h) holds one of its own for tests.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace gb {

class Purse {
 public:
  virtual ~Purse() = default;

  // What a display shows: the purse read by the box's one number rule (clamped to 32 bits, 0 when
  // unreadable).
  int Coins() const;
  // Takes `price` coins; false, with nothing changed, when the purse holds fewer.
  bool Spend(int price);
  void Add(std::int64_t coins);
  // Adds the purse an older version kept under `key` and leaves "0" there.
  void Absorb(std::string_view key);

 protected:
  virtual std::string ReadText(std::string_view key) const = 0;
  virtual void WriteText(std::string_view key, std::string_view text) = 0;
  // The change event: the new value is stored by now.
  virtual void Changed() = 0;

 private:
  struct Held {
    std::int64_t value = 0;
    bool wide = false;  // beyond the 32-bit range
  };
  // The stored value as it is to be changed and written back.
  Held ReadWhole(std::string_view key);
  void Store(Held purse, std::int64_t change);
};

// The purse in the box's key store.
Purse& BoxPurse();

// A purse among the keys of a game's store in memory (tests, bots): the same rule, and its change
// events counted and heard by `onChanged` instead of the bus. The store hands it out bound to
// itself (`return purse.Of(*this);`), so a copied store's purse reads the copy's keys.
template <class Keys>
class StorePurse final : public Purse {
 public:
  StorePurse& Of(Keys& store) {
    store_ = &store;
    return *this;
  }
  int changes = 0;
  std::function<void()> onChanged;

 protected:
  std::string ReadText(std::string_view key) const override { return store_->GetString(key); }
  void WriteText(std::string_view key, std::string_view text) override {
    store_->SetString(key, text);
  }
  void Changed() override {
    ++changes;
    if (onChanged) onChanged();
  }

 private:
  Keys* store_ = nullptr;
};

}  // namespace gb
