#pragma once
// Holds the window's recalculation guard and releases it however the holder's scope ends.

class TSperre {
public:
  explicit TSperre(bool& flag) : Flag(flag) { Flag = true; }
  ~TSperre() { Flag = false; }
  TSperre(const TSperre&) = delete;
  TSperre& operator=(const TSperre&) = delete;

private:
  bool& Flag;
};
