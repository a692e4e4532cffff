#pragma once

namespace CrossPromo {

class CrossPromoPersister;

// A view of the stored feed that the cross-promotion manager drives.
class ICrossPromoView {
public:
    virtual ~ICrossPromoView() = default;
    virtual bool IsVisible() const = 0;
    virtual void InitView(CrossPromoPersister& persister, bool hideAdText) = 0;
    // seconds; 0 shows at once
    virtual void Show(int delay) = 0;
    virtual void Hide() = 0;
    virtual void UpdateView(float dt) = 0;
    // One of the view's icons was pressed.
    virtual void OnIconPress() = 0;
};

}  // namespace CrossPromo
