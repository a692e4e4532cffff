#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gallery/GalleryImageData.h"
#include "gallery/views/PictureDecoder.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Node.h"
#include "ui/CGestureHandler.h"

namespace Pavrel::InGameGallery {

class InGameGalleryConfirmPopUp;
class InGameGalleryManager;
class InGameGalleryPersister;
class InGameGalleryPic;
class InGameGalleryZoomView;

// The gallery screen: the pictures page by page in a fixed set of slots, a zoom
// layer and a delete confirmation. A deleted picture leaves the index at once;
// its file is deleted when the gallery closes.
class InGameGalleryView : public Platform::Behaviour {
public:
    // the background's sprite, loaded while the gallery shows
    static constexpr const char* kBackgroundSprite = "ingamegallery_bg";

    void InitView(InGameGalleryManager& controller, InGameGalleryPersister& persister);
    void UpdateView(float dt);
    void ShowView(bool isShow);
    void Close();
    void Next();
    void Prev();
    // Writes the index, deletes the queued files, first queued first, and empties the queue.
    void SaveDeletedFiles();
    // Releases every slot's picture and the background.
    void Clear();
    void ToDelete(InGameGalleryPic& toDeletePic);
    void Delete(InGameGalleryPic* toDeletePic);
    void PicZoomIn(InGameGalleryPic& pic);
    void PicZoomOut(InGameGalleryPic& pic);
    void PlayButtonSfx();
    PictureDecoder& Decoder() { return m_decoder; }

    int32_t Page() const { return m_page; }
    int32_t TotalPage() const { return m_totalPage; }
    const std::vector<std::string>& DeleteQueue() const { return m_deleteFileList; }
    void OnDestroy() override;

    std::vector<Platform::Ref<InGameGalleryPic>> m_pics;
    Platform::Ref<Platform::Node> m_bg;
    Platform::Ref<Platform::Node> m_contentPlace;
    Platform::Ref<Platform::Node> m_curPageText;
    Platform::Ref<Platform::Node> m_totalPageText;
    Platform::Ref<InGameGalleryZoomView> m_zoomView;
    Platform::Ref<InGameGalleryConfirmPopUp> m_confirmPopup;
    // the screen's buttons
    Platform::Ref<Platform::Node> m_nextButton;
    Platform::Ref<Platform::Node> m_prevButton;
    Platform::Ref<Platform::Node> m_closeButton;
    // shown instead of the slots and the page numbers while there is no picture (optional)
    Platform::Ref<Platform::Node> m_emptyState;
    Platform::Ref<Platform::Node> m_pageNumbers;
    PLATFORM_FIELDS(InGameGalleryView, m_pics, m_bg, m_contentPlace, m_curPageText, m_totalPageText,
                    m_zoomView, m_confirmPopup, m_nextButton, m_prevButton, m_closeButton, m_emptyState,
                    m_pageNumbers)

private:
    void CountPages();
    void WritePage();
    void Refresh();
    void Listen(Platform::Node* node, void (InGameGalleryView::*action)());
    void AdjustLayout();

    InGameGalleryManager* m_controller = nullptr;
    InGameGalleryPersister* m_persister = nullptr;
    int32_t m_page = 1;
    int32_t m_totalPage = 1;
    int32_t m_totalPicsInView = 0;
    std::vector<GalleryImageData>* m_allImages = nullptr;
    std::vector<std::string> m_deleteFileList;
    PictureDecoder m_decoder;
    std::vector<std::unique_ptr<UI::CGestureHandler>> m_buttons;
};

}  // namespace Pavrel::InGameGallery
