/*
 * Pages through the gallery's index and drives the slots, the zoom and the confirm pop-up. It
 * works directly on the persister's entry list, so a deletion changes the index in memory at once,
 * while the file names wait in a queue until SaveDeletedFiles. InitView has to run first, as it
 * connects the manager, the list and the slots. After that, a change of page or list ends in
 * Refresh, which reloads the visible slots. Pages count from 1.
 */
#include "gallery/views/InGameGalleryView.h"

#include <algorithm>

#include "core/StringExt.h"
#include "gallery/InGameGalleryManager.h"
#include "gallery/InGameGalleryPersister.h"
#include "gallery/views/InGameGalleryConfirmPopUp.h"
#include "gallery/views/InGameGalleryPic.h"
#include "gallery/views/InGameGalleryZoomView.h"
#include "platform/Engine.h"
#include "platform/scene/Rect.h"
#include "util/TextExt.h"

namespace Pavrel::InGameGallery {
namespace {
// how much of its colour an arrow keeps on the first or last page
constexpr float kArrowDisabledAlpha = 0.35f;

// a page number in its label, where the view has that label
void ShowNumber(Platform::Node* label, int32_t number) {
    if (label) TextExt::SetText(*label, std::to_string(number));
}

// A paging arrow with nowhere to go looks faded; a tap on it still only sounds.
void ShowArrow(Platform::Node* arrow, bool canPage) {
    if (arrow && arrow->image) arrow->image->color.a = canPage ? 1.0f : kArrowDisabledAlpha;
}
}  // namespace

void InGameGalleryView::InitView(InGameGalleryManager& controller, InGameGalleryPersister& persister) {
    m_controller = &controller;
    m_persister = &persister;
    m_page = 1;
    // Points into the persister rather than at a copy: new captures show up here, and erasing an
    // entry here is what Save later writes.
    m_allImages = &persister.AllImages();
    m_deleteFileList.clear();
    // One page holds as many pictures as there are slots, including slots whose reference is
    // empty.
    m_totalPicsInView = int32_t(m_pics.size());
    CountPages();
    WritePage();
    ShowView(false);
    if (m_zoomView) m_zoomView->InitZoomView(*this);
    if (m_confirmPopup) m_confirmPopup->InitConfirmPopup(*this);
    for (const auto& pic : m_pics)
        if (pic) pic->InitPic(*this);
    // Guards against a second init, which would otherwise make one tap act twice.
    if (m_buttons.empty()) {
        Listen(m_nextButton.Get(), &InGameGalleryView::Next);
        Listen(m_prevButton.Get(), &InGameGalleryView::Prev);
        Listen(m_closeButton.Get(), &InGameGalleryView::Close);
    }
    AdjustLayout();
}

// Ties a tap on the node to one of this view's methods. The handler is owned by m_buttons and
// captures this view, so OnDestroy drops it.
void InGameGalleryView::Listen(Platform::Node* node, void (InGameGalleryView::*action)()) {
    if (!node) return;
    auto handler = std::make_unique<UI::CGestureHandler>(*node);
    handler->SetTappable();
    handler->OnTapListeners.Add(this, [this, action](Platform::Vec2) { (this->*action)(); });
    m_buttons.push_back(std::move(handler));
}

void InGameGalleryView::AdjustLayout() {
    if (!Platform::Engine::HasCurrent()) return;
    const Platform::Vec2 screen = Platform::Engine::Current().ScreenSize();
    // Height over width: 1536 by 2048 gives 1.33 and takes the wide layout, 1080 by 1920 gives
    // 1.78 and changes nothing, and 1080 by 2400 gives 2.22 and takes the tall one.
    const float ratio = screen.x > 0 ? screen.y / screen.x : 0.0f;
    if (ratio <= 1.5f) {
        if (Platform::Node* canvas = &m_controller->GetNode(); canvas->scaler)
            canvas->scaler->match = Platform::ScaleMatch::Expand;
        if (m_bg) m_bg->GetRect().SetLocalScale({1.4f, 1.4f, 1});
    } else if (ratio > 2.17f && m_contentPlace && !m_pics.empty() && m_pics.front()) {
        // Scales the content so that two slots plus 50 units span the view's width: a view 1080
        // wide with slots of 500 gives 1080 / 1050, about 1.03.
        const float s = GetNode().GetRect().Size().x / (2 * m_pics.front()->GetWidth() + 50);
        m_contentPlace->GetRect().SetLocalScale({s, s, 1});
    }
}

void InGameGalleryView::CountPages() {
    const int32_t count = m_allImages ? int32_t(m_allImages->size()) : 0;
    // Rounds up, so 7 pictures in 4 slots make (7 + 3) / 4 = 2 pages. An empty gallery still has
    // one page, which keeps m_page valid, and a view without slots avoids a division by zero.
    m_totalPage =
        count == 0 || m_totalPicsInView == 0 ? 1 : (count + m_totalPicsInView - 1) / m_totalPicsInView;
    ShowNumber(m_totalPageText.Get(), m_totalPage);
}

void InGameGalleryView::WritePage() { ShowNumber(m_curPageText.Get(), m_page); }

void InGameGalleryView::UpdateView(float dt) {
    // Polled even when there is no zoom view, since the slots hand their pictures to this decoder.
    m_decoder.Poll();
    if (m_zoomView) m_zoomView->UpdateZoomView(dt);
}

void InGameGalleryView::ShowView(bool isShow) {
    GetNode().SetActive(isShow);
    if (!isShow) return;
    CountPages();
    // The list may have become shorter since the view was last shown, so the page is pulled back
    // to the last one that exists.
    if (m_page > m_totalPage) m_page = m_totalPage;
    WritePage();
    // Clear releases this sprite, so it is fetched again the next time the view is shown.
    if (m_bg && m_bg->image && !m_bg->image->sprite && Platform::Engine::HasCurrent())
        m_bg->image->sprite = Platform::Engine::Current().GetResources().GetSprite(kBackgroundSprite);
    Refresh();
}

void InGameGalleryView::Refresh() {
    if (!m_allImages || !m_controller) return;
    const size_t n = size_t(m_totalPicsInView);
    for (size_t i = 0; i < n; ++i) {
        InGameGalleryPic* pic = m_pics[i].Get();
        if (!pic) continue;
        // With 4 slots, the second slot of page 2 shows entry 4 * 1 + 1 = 5, counted from zero.
        const size_t index = n * size_t(m_page - 1) + i;
        if (index < m_allImages->size()) {
            const GalleryImageData& entry = (*m_allImages)[index];
            pic->LoadImage(m_controller->ImagePath(), entry.m_fileName, entry.m_thumbPos, true);
            pic->GetNode().SetActive(true);
        } else {
            // Besides freeing the picture, this cancels a pending decode, which could otherwise
            // fill a slot that is now unused.
            pic->ClearTexture();
            pic->GetNode().SetActive(false);
        }
    }
    const bool empty = m_allImages->empty();
    if (Platform::Node* note = m_emptyState.Get()) note->SetActive(empty);
    if (Platform::Node* numbers = m_pageNumbers.Get()) numbers->SetActive(!empty);
    ShowArrow(m_prevButton.Get(), m_page > 1);
    ShowArrow(m_nextButton.Get(), m_page < m_totalPage);
}

void InGameGalleryView::Close() {
    PlayButtonSfx();
    if (m_controller) {
        // Goes through the manager rather than hiding the view here, because leaving the gallery
        // also writes the index and deletes the queued files.
        m_controller->Show(false);
    } else {
        ShowView(false);
    }
}

void InGameGalleryView::Next() {
    PlayButtonSfx();
    // On page 3 of 3 the step gives 4 and is taken back, with no reload of the slots.
    if (++m_page > m_totalPage) {
        m_page = m_totalPage;
        return;
    }
    WritePage();
    Refresh();
}

void InGameGalleryView::Prev() {
    PlayButtonSfx();
    if (--m_page < 1) {
        m_page = 1;
        return;
    }
    WritePage();
    Refresh();
}

void InGameGalleryView::SaveDeletedFiles() {
    // The index goes first: if the run ends between the two steps, files without an entry may
    // remain, but the written index does not name files already deleted.
    if (m_persister) m_persister->Save();
    if (m_controller)
        for (const std::string& name : m_deleteFileList) m_controller->DeleteFile(name);
    m_deleteFileList.clear();
}

void InGameGalleryView::Clear() {
    for (const auto& pic : m_pics)
        if (pic) pic->ClearTexture();
    if (m_bg && m_bg->image) m_bg->image->sprite.reset();
}

void InGameGalleryView::ToDelete(InGameGalleryPic& toDeletePic) {
    PlayButtonSfx();
    if (m_confirmPopup) m_confirmPopup->Show(true, &toDeletePic);
}

// Takes the picture out of the list and queues its file; the file itself stays in the folder until
// SaveDeletedFiles.
void InGameGalleryView::Delete(InGameGalleryPic* toDeletePic) {
    if (!toDeletePic || !m_allImages) return;
    if (m_controller) m_controller->PlayDeleteSfx();
    const std::string& name = toDeletePic->GetFileName();
    const auto it = std::find_if(m_allImages->begin(), m_allImages->end(), [&](const GalleryImageData& e) {
        return StringExt::IsEqual(e.m_fileName, name);
    });
    if (it != m_allImages->end()) m_allImages->erase(it);
    // The name is a reference into the slot, so it must be queued before Refresh loads another
    // entry's name there.
    m_deleteFileList.push_back(name);
    CountPages();
    // Steps back when the last page has just become empty: with 4 slots on page 2, going from 5
    // pictures to 4 gives 4 == 4 * 1, so page 1 is shown.
    if (int32_t(m_allImages->size()) == m_totalPicsInView * (m_page - 1) && m_page > 1) {
        --m_page;
        WritePage();
    }
    Refresh();
}

void InGameGalleryView::PicZoomIn(InGameGalleryPic& pic) {
    if (m_controller) m_controller->PlayClickPicSfx();
    if (m_zoomView) m_zoomView->ZoomIn(pic);
}

void InGameGalleryView::PicZoomOut(InGameGalleryPic& pic) {
    if (m_controller) m_controller->PlayClickPicSfx();
    if (m_zoomView) m_zoomView->ZoomOut(pic);
}

void InGameGalleryView::PlayButtonSfx() {
    if (m_controller) m_controller->PlayButtonSfx();
}

// The handlers' listeners call back into this view, so they are released with it.
void InGameGalleryView::OnDestroy() { m_buttons.clear(); }

}  // namespace Pavrel::InGameGallery
