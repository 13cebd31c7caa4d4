# Installs each icon picture "tubiao<SIZE>_zhuomian.png" of the asset root
# as WP_ICON_THEME/<SIZE>x<SIZE>/apps/WP_APP_ID.png (under the install prefix).
file(GLOB icons "${WP_ASSET_ROOT}/tubiao*_zhuomian.png")
if(NOT icons)
  message(FATAL_ERROR "no icon pictures in ${WP_ASSET_ROOT}: build the assets first")
endif()
foreach(icon IN LISTS icons)
  get_filename_component(name ${icon} NAME)
  string(REGEX REPLACE "^tubiao([0-9]+)_zhuomian\\.png$" "\\1" size ${name})
  file(INSTALL ${icon} DESTINATION "${CMAKE_INSTALL_PREFIX}/${WP_ICON_THEME}/${size}x${size}/apps"
       RENAME ${WP_APP_ID}.png)
endforeach()
