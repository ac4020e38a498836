# One guide page from Markdown to a standalone HTML page.
#   cmake -DCMARK=<cmark-gfm> -DINPUT=<page.md> -DOUTPUT=<page.html> -DSTYLE=<guide.css> -P tohtml.cmake
execute_process(COMMAND ${CMARK} --extension table --extension autolink --to html ${INPUT}
  OUTPUT_VARIABLE body RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmark-gfm failed on ${INPUT}")
endif()
# Links between the pages point at their HTML copies.
string(REGEX REPLACE "href=\"([^\":#]+)\\.md\"" "href=\"\\1.html\"" body "${body}")
string(REPLACE "href=\"README.html" "href=\"index.html" body "${body}")

file(STRINGS ${INPUT} headings REGEX "^# ")
list(GET headings 0 title)
string(REGEX REPLACE "^# +" "" title "${title}")
file(READ ${STYLE} style)
file(WRITE ${OUTPUT} "<!DOCTYPE html>
<html lang=\"zh-CN\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${title} - Vorlix 使用说明</title>
<style>
${style}</style>
</head>
<body>
${body}</body>
</html>
")
